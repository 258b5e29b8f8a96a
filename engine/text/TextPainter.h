#pragma once

#include "engine/gfx/Texture.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Renderer;
struct Paint;

// What is drawn behind a text's letters, in design units.
struct TextEffects {
    Rgba outlineColor;
    int outlineWidth = 0;
    Rgba shadowColor;
    Vec2 shadowOffset{0, 0};
    int shadowBlur = 0;
    bool linksOnly = false; // the letters of other pieces have none of these
};

// Draws a laid-out text with glyphs that are made for the screen's pixels.
class TextPainter {
public:
    // `topLeft` is where the layout lies in its node.
    void set(TextLayout layout, Vec2 topLeft, const TextEffects& effects);

    // `scale` is the node's own: that of its parents is often in motion, and only stretches the glyphs.
    void draw(Renderer& renderer, const Paint& paint, Vec2 scale);

private:
    struct Quad {
        Ref<Texture> page;
        Rect part;
        Rect over; // in the glyphs' pixels
        Rgba color;
    };

    void makeQuads();
    // Without a colour, each glyph has its own.
    void addLayer(std::optional<Rgba> color, int outline, int blur, Vec2 offset);

    TextLayout m_Layout;
    Vec2 m_TopLeft{0, 0};
    TextEffects m_Effects;
    std::vector<Quad> m_Quads;
    float m_PixelsPerUnit = 0; // that the quads were made for; 0 before they are
};

} // namespace engine
