/*
 * Draws a layout as textured quads from the glyph atlas and keeps these quads between frames.
 * Setting a text only stores it; the next draw works out the pixels per design unit and rebuilds
 * the quads if that number has changed. Quads are measured in glyph pixels from the first
 * baseline, and the draw transform scales them back to design units. Tint and transform are
 * applied while drawing, so changing them needs no rebuild.
 */
#include "engine/text/TextPainter.h"

#include "engine/app/View.h"
#include "engine/gfx/Renderer.h"
#include "engine/text/GlyphAtlas.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Sizes and positions are rounded to a fraction of a pixel, so that texts share their glyphs.
constexpr float kSizeSteps = 4;
constexpr float kShiftSteps = 3;
constexpr float kLargestShiftedGlyph = 36;
constexpr float kLargestGlyph = 400;
constexpr int kWidestBlur = 3;
constexpr float kSmallestScale = 0.1f;
constexpr float kScaleSlack = 0.002f;

// With 4 steps, 18.3 becomes 73 / 4 = 18.25.
float roundTo(float steps, float value)
{
    return std::round(value * steps) / steps;
}

// Where glyph pixels have the size of screen pixels, puts them exactly on those.
Transform snapped(Transform transform, float density)
{
    // At a density of 2, an axis length of 0.5 or -0.5 counts as one pixel, so mirrored text is
    // snapped too.
    const auto isOnePixel = [=](float length) { return std::abs(std::abs(length) * density - 1) < kScaleSlack; };
    if (transform.isUpright() && isOnePixel(transform.xAxis.x) && isOnePixel(transform.yAxis.y))
        transform.origin = glm::round(transform.origin * density) / density;
    return transform;
}

} // namespace

void TextPainter::set(TextLayout layout, Vec2 topLeft, const TextEffects& effects)
{
    m_Layout = std::move(layout);
    m_TopLeft = topLeft;
    m_Effects = effects;
    // No resolution in use equals 0, so the next draw makes the quads anew.
    m_PixelsPerUnit = 0;
}

void TextPainter::draw(Renderer& renderer, const Paint& paint, Vec2 scale)
{
    if (m_Layout.glyphs.empty() || paint.tint.a == 0)
        return;

    const float density = view().density();
    // A node scaled above 1 or below 0.1 keeps the glyphs of that limit and stretches them. A
    // scale of (0.5, -0.8) gives 0.8.
    const float ownScale = std::clamp(std::max(std::abs(scale.x), std::abs(scale.y)), kSmallestScale, 1.f);
    // The cap is measured on the first glyph: at size 100 it allows 4 pixels per unit, even at a
    // density of 5.
    const float pixelsPerUnit = std::min(density * ownScale, kLargestGlyph / m_Layout.glyphs.front().size);
    // The new value must be stored before makeQuads runs, since the quads are computed from the
    // member.
    if (std::exchange(m_PixelsPerUnit, pixelsPerUnit) != pixelsPerUnit)
        makeQuads();

    // From the first baseline, so that rounding moves the text by half a pixel at most.
    const Vec2 origin = m_TopLeft + Vec2(0, m_Layout.glyphs.front().pen.y);
    const Transform fromPixels{{1 / pixelsPerUnit, 0}, {0, 1 / pixelsPerUnit}, origin};
    Paint glyphPaint{snapped(paint.transform * fromPixels, density), paint.tint, paint.shader};
    for (const Quad& quad : m_Quads) {
        glyphPaint.tint = paint.tint * quad.color;
        renderer.drawTexture(glyphPaint, *quad.page, quad.part, quad.over);
    }
}

void TextPainter::makeQuads()
{
    m_Quads.clear();
    // Layers are added from back to front, as the quads are drawn in this order. The shadow takes
    // the outline's width too, so that it has the shape of the outlined letters.
    if (m_Effects.shadowColor.a > 0)
        addLayer(m_Effects.shadowColor, m_Effects.outlineWidth, m_Effects.shadowBlur, m_Effects.shadowOffset);
    if (m_Effects.outlineWidth > 0)
        addLayer(m_Effects.outlineColor, m_Effects.outlineWidth, 0, {0, 0});
    addLayer(std::nullopt, 0, 0, {0, 0});
}

void TextPainter::addLayer(std::optional<Rgba> color, int outline, int blur, Vec2 offset)
{
    const Vec2 origin(0, m_Layout.glyphs.front().pen.y);
    const Vec2 layerOffset = glm::round(offset * m_PixelsPerUnit);
    // The blur is cut to whole pixels: 2 units at 1.25 pixels each make 2.5, hence 2.
    GlyphStyle style{.outline = roundTo(kSizeSteps, static_cast<float>(outline) * m_PixelsPerUnit),
                     .blur = std::clamp(static_cast<int>(static_cast<float>(blur) * m_PixelsPerUnit), 0, kWidestBlur)};

    for (const TextLayout::Glyph& glyph : m_Layout.glyphs) {
        // Only the effect layers pass a colour, so the letters themselves are drawn whether or not
        // they are links.
        if (color && m_Effects.linksOnly && !glyph.isLink)
            continue;
        style.size = roundTo(kSizeSteps, glyph.size * m_PixelsPerUnit);
        const Vec2 pen = (glyph.pen - origin) * m_PixelsPerUnit;
        // A small glyph at 10.4 moves to 10.333: its quad starts at pixel 10 and the atlas
        // supplies the glyph shifted by a third. Glyphs above the limit go to whole pixels with a
        // shift of 0.
        const float x = roundTo(style.size <= kLargestShiftedGlyph ? kShiftSteps : 1, pen.x);
        // Rounded again because the subtraction leaves float errors, which would make equal thirds
        // differ as parts of the style.
        style.shift = roundTo(kShiftSteps, x - std::floor(x));

        const GlyphAtlas::Entry entry = immortal<GlyphAtlas>()->find(*glyph.font, glyph.index, style);
        const Vec2 corner = Vec2(std::floor(x), std::round(pen.y)) + layerOffset + entry.offset;
        if (entry.page)
            m_Quads.push_back({entry.page, entry.part, Rect(corner, entry.part.size()), color.value_or(glyph.color)});
    }
}

} // namespace engine
