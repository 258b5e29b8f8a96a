/*
 * Loads a frame sheet and the picture beside it, and files each frame under its name with a shared
 * reference to the texture.
 */
#include "engine/gfx/FrameCache.h"

#include "engine/core/Log.h"
#include "engine/gfx/FrameSheet.h"
#include "engine/io/Files.h"

#include <filesystem>

namespace engine {

void FrameCache::addSheet(const std::string& path)
{
    if (!files::isFile(path)) {
        logMissing("frame sheet", path);
        return;
    }
    const std::optional<FrameSheet> sheet = FrameSheet::parse(files::read(path).value_or(""));
    if (!sheet) {
        logWarning("frame sheet {} is damaged", path);
        return;
    }

    // The picture is sought in the sheet's own folder, under the name the sheet gives or else the
    // sheet's name with a png extension.
    std::filesystem::path picture(path);
    if (sheet->textureName.empty())
        picture.replace_extension("png");
    else
        picture.replace_filename(sheet->textureName);

    // Not through the texture cache: a new pack may put another picture at the same path.
    const std::optional<Image> image = Image::load(picture);
    if (!image)
        return;

    const Ref<Texture> texture = allocate<Texture>(*image);
    const Rect whole(0, 0, image->width, image->height);
    for (const auto& [name, rect] : sheet->frames) {
        // Edges count as inside, so a frame may fill its picture exactly. A name already present
        // is overwritten.
        if (whole.contains(rect.origin()) && whole.contains({rect.maxX(), rect.maxY()}))
            m_Frames[name] = {texture, rect};
        else
            logWarning("frame {} of {} lies outside its picture", name, path);
    }
}

// The pointer holds until clear(), though a later sheet with the same frame name changes what it
// points at.
const SpriteFrame* FrameCache::find(const std::string& name) const
{
    const auto found = m_Frames.find(name);
    return found != m_Frames.end() ? &found->second : nullptr;
}

FrameCache& spriteFrames()
{
    return *immortal<FrameCache>();
}

} // namespace engine
