#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// A picture that takes any size by stretching its centre and edges and keeping its corners.
class NinePatch : public Sprite {
public:
    // The centre is measured from the picture's top left, and may be zero wide or high.
    static NinePatch* create(Texture* texture, const Rect& center, Size size)
    {
        return make<NinePatch>(texture, center, size);
    }
    bool init(Texture* texture, const Rect& center, Size size);

protected:
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    Rect m_Center;
};

} // namespace engine
