#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

// An off-screen picture with a stencil buffer of its own. What is drawn into it comes out upside down.
class RenderTarget : public Sprite {
public:
    // `density` is its pixels to the design unit.
    static RenderTarget* create(Size size, float density = 1) { return make<RenderTarget>(size, density); }
    bool init(Size size, float density);
    ~RenderTarget() override;

    // Clears the picture to transparent and draws the nodes into it, each as if the target were its parent.
    // The drawing is complete on return.
    void record(std::initializer_list<Node*> nodes);
    // Clears the picture to `background` and runs `drawing` into it, with a design area of that size spread over all
    // its pixels. The drawing is complete on return.
    void record(Size area, Rgba background, const Renderer::Drawing& drawing);

private:
    unsigned m_FrameBuffer = 0;
    unsigned m_DepthStencil = 0;
};

} // namespace engine
