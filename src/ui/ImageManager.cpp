/*
 * Turns picture paths into textures, decoded pixels and sprites, and puts the default picture in
 * for a failed load, except for frame sprites and for sprites made while the main loop is paused.
 */
#include "ui/ImageManager.h"

#include "engine/app/MainLoop.h"
#include "engine/gfx/FrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "util/StringUtil.h"

namespace velmora {

Texture* ImageManager::getTexture(const std::string& file)
{
    Texture* texture = textures().load(file);
    return texture ? texture : textures().load(kDefaultPicture);
}

Image ImageManager::getImage(const std::string& file)
{
    std::optional<Image> image = Image::load(file);
    if (!image)
        image = Image::load(kDefaultPicture);
    return image.value_or(Image{});
}

Sprite* ImageManager::getSprite(const std::string& file)
{
    return Sprite::create(mainLoop().isPaused() ? textures().load(file) : getTexture(file));
}

Sprite* ImageManager::getFrameSprite(const std::string& path)
{
    // A path of "images/item/hint.png" looks up the frame "hint.png".
    return Sprite::create(spriteFrames().find(StringUtil::split(path, "/").back()));
}

} // namespace velmora
