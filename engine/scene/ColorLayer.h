#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Rgba color) { return make<ColorLayer>(color); }
    bool init(Rgba color);

protected:
    void draw(Renderer& renderer, const Paint& paint) override;
};

} // namespace engine
