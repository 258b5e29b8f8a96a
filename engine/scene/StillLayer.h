#pragma once

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// The bottom of a scene, made of pictures that stay as they are. Its children are drawn once into a picture of the
// screen's size, over black as each frame starts, and each frame then draws that one picture in their place without
// blending. So it must be the first thing that its scene draws, where its parent's space is the design area.
// It draws its children afresh when the screen changes size and after `refresh`, and directly while it is moved,
// turned or tinted.
class StillLayer : public Node {
public:
    static StillLayer* create() { return make<StillLayer>(); }

    // To be called after a change to the children.
    void refresh() { m_Picture = nullptr; }

protected:
    void drawTree(Renderer& renderer, const Paint& paint) override;

private:
    Ref<Texture> m_Picture;
    Size m_Area;
};

} // namespace engine
