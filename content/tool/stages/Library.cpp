#include "content/tool/stages/Library.h"

#include "content/tool/Files.h"
#include "content/tool/stages/Countries.h"
#include "content/tool/stages/Jpeg.h"
#include "content/tool/stages/Parallel.h"
#include "content/tool/stages/Stage.h"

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
    : m_LandmarkArt(VELMORA_LANDMARK_SHEET), m_LandmarkScenes(std::make_unique<Drawn[]>(kEpisodeCount * 4))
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
    for (int episode = 1; episode <= kEpisodeCount; ++episode) {
        const LandmarkThings& things = m_LandmarkThings.emplace_back(landmarkThings(m_LandmarkArt.city(episode).tree));
        m_LandmarkThemes.push_back(things.theme());
    }
    // The sheet's own figures stand in the private-use area.
    for (const Theme& theme : m_LandmarkThemes)
        add(&theme);
    std::erase_if(characters, [](char32_t character) { return character >= U'\uE000' && character <= U'\uF8FF'; });
    m_Figures = Figure::load(sharedFile("fonts/truetype/noto/NotoColorEmoji.ttf"), characters);
    m_Figures.merge(drawSheetFigures(m_LandmarkArt));
}

const LandmarkScene& Library::landmarkScene(int number) const
{
    Drawn& drawn = m_LandmarkScenes[number - 1];
    std::call_once(drawn.once, [&] { drawn.scene = LandmarkScene::draw(m_LandmarkArt, number); });
    return drawn.scene;
}

} // namespace content
