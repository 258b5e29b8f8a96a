#pragma once

#include "engine/gfx/Image.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Sprite.h"
#include "util/Engine.h"

namespace velmora {

// The one road from a picture file to a texture or a sprite, with a stand-in for a file that is missing.
class ImageManager {
public:
    static constexpr const char* kDefaultPicture = "images/common/default.png";

    static Texture* getTexture(const std::string& file);
    // The decoded pixels, for a picture that is put together with others; empty when not even the stand-in loads.
    static Image getImage(const std::string& file);

    // While the main loop is paused there is no stand-in, and a missing file gives null.
    static Sprite* getSprite(const std::string& file);

    // From the loaded frame sheets, by the last piece of the path; null when there is no such frame.
    static Sprite* getFrameSprite(const std::string& path);
};

} // namespace velmora
