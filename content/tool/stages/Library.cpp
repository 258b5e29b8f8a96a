#include "content/tool/stages/Library.h"

#include "content/tool/Files.h"
#include "content/tool/stages/Countries.h"
#include "content/tool/stages/Jpeg.h"
#include "content/tool/stages/Parallel.h"

#include <algorithm>

namespace content {
namespace {

// The closest crop still has a photo pixel for each picture pixel.
constexpr int kPhotoSide = 950;

std::string sharedFile(std::string_view name)
{
    return std::string(VELMORA_SHARE_DIR "/").append(name);
}

} // namespace

Library::Library(unsigned threads)
{
    m_Photos = mapInParallel(allPhotos(), threads, [](const Photo& photo) {
        return jpeg::decode(readFile(sharedFile(photo.file)), kPhotoSide);
    });

    std::u32string characters;
    const auto add = [&characters](const Theme* theme) {
        characters.append(theme->air).append(theme->ground).append(theme->water);
    };
    for (const Photo& photo : allPhotos())
        std::ranges::for_each(photo.themes, add);
    std::ranges::for_each(allCountryThemes(), add);
    m_Figures = Figure::load(sharedFile("fonts/truetype/noto/NotoColorEmoji.ttf"), characters);
}

} // namespace content
