#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// How one thing is drawn: where its own space lies, its tint, and its shader (null for the standard one).
struct Paint {
    Transform transform;
    Rgba tint = kWhite;
    Shader* shader = nullptr;
};

// Where drawing goes: a frame buffer, the pixels of it to use, and the design area that they show.
struct Surface {
    unsigned frameBuffer = 0;
    Rect viewport;
    Size area;
};

// Collects quads and sends those that share their state to the GPU in one call.
class Renderer {
public:
    using Drawing = std::function<void()>;

    // Clears the surface and runs `drawing` into it. Passes nest, and the drawing is complete on return.
    void drawPass(const Surface& surface, Rgba background, const Drawing& drawing);

    // Draws the `part` of a texture over a rectangle of the paint's space.
    void drawTexture(const Paint& paint, Texture& texture, const Rect& part, const Rect& over);
    void drawRect(const Paint& paint, const Rect& rect);
    // Fills the triangles that fan out from the first point.
    void drawFan(const Paint& paint, std::span<const Vec2> points);

    // Shows `content` only inside a rectangle of the design area.
    void clipToRect(const Rect& rect, const Drawing& content);
    // Shows `content` only where `stencil` draws (inverted: where it does not). With a threshold, pixels of the
    // stencil whose alpha is not above it don't count.
    void clipToStencil(const Drawing& stencil, std::optional<float> alphaThreshold, bool inverted,
                       const Drawing& content);

    // Runs a custom command once everything before it has been drawn.
    void runCommand(const std::function<void()>& command);

    // Pixels of the surface being drawn, counted from its bottom left.
    Rgba readPixel(int x, int y);
    Image readImage(const Rect& pixels);

    void flush();

    // Draw calls since the process began.
    long drawCalls() const { return m_DrawCalls; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Rgba color;
    };

    struct Pass {
        Surface surface;
        Rect visible; // in design units: the area, less what clipping has cut away
        int stencilDepth = 0;
        bool drawingStencil = false;
        bool testsAlpha = false;
    };

    void addQuad(const Paint& paint, Texture& texture, bool opaque, const Vec2 (&corners)[4], const Rect& uv);
    void addRect(const Paint& paint, Texture& texture, bool opaque, const Rect& rect, const Rect& uv);
    Texture& whiteTexture();
    void drawUnder(const Pass& pass, const Drawing& content);
    void applyPass();

    Pass m_Pass;
    std::vector<Vertex> m_Vertices;
    Ref<Texture> m_Texture;
    Ref<Shader> m_Shader;
    bool m_Blends = false;
    Ref<Texture> m_White;
    long m_DrawCalls = 0;
};

Renderer& renderer();

} // namespace engine
