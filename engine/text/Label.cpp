/*
 * Lays a single run of text out whenever a property changes, and hands the result to the painter,
 * so drawing only paints. `layOut` also sets the node's size, which is therefore right before the
 * first draw.
 */
#include "engine/text/Label.h"

#include <algorithm>

namespace engine {

Label* Label::create(const std::string& text, const std::string& fontFile, int fontSize)
{
    return make<Label>(text, fontFile, fontSize);
}

bool Label::init(const std::string& text, const std::string& fontFile, int fontSize)
{
    setAnchor({0.5f, 0.5f});
    m_Run = {text, fontFile, fontSize};
    layOut();
    return true;
}

// Skips the layout when the value stays the same.
template <class T>
void Label::change(T& property, const T& value)
{
    if (property == value)
        return;
    property = value;
    layOut();
}

void Label::setText(const std::string& text)
{
    change(m_Run.text, text);
}

void Label::setFontFile(const std::string& fontFile)
{
    change(m_Run.fontFile, fontFile);
}

void Label::setFontSize(int fontSize)
{
    change(m_Run.fontSize, fontSize);
}

void Label::setAlignment(HorizontalAlign alignment)
{
    change(m_Flow.alignment, alignment);
}

void Label::setMaxLineWidth(float width)
{
    change(m_Flow.maxLineWidth, width);
}

void Label::setLineHeight(float height)
{
    change(m_Flow.lineHeight, height);
}

void Label::setTextColor(Rgba color)
{
    change(m_Run.color, color);
}

void Label::setOutline(Rgba color, int width)
{
    m_Effects.outlineColor = color;
    m_Effects.outlineWidth = std::max(width, 0);
    layOut();
}

void Label::setShadow(Rgba color, Vec2 offset, int blur)
{
    m_Effects.shadowColor = color;
    m_Effects.shadowOffset = offset;
    m_Effects.shadowBlur = blur;
    // The size stays the same, but the painter receives its effects only through `layOut`.
    layOut();
}

void Label::draw(Renderer& renderer, const Paint& paint)
{
    m_Painter.draw(renderer, paint, scale());
}

void Label::layOut()
{
    const auto outline = static_cast<float>(m_Effects.outlineWidth);
    TextFlow flow = m_Flow;
    // The outline takes its share of the width: 100 with an outline of 3 leaves 94. At least 1
    // remains, as 0 would turn wrapping off.
    if (flow.maxLineWidth > 0)
        flow.maxLineWidth = std::max(1.f, flow.maxLineWidth - 2 * outline);

    TextLayout layout = TextLayout::of({&m_Run, 1}, flow);
    const Size text = layout.size;
    setSize(text.height > 0 ? Size(text.width + 2 * outline, text.height + 2 * outline) : Size());
    // Text of 80 x 20 with an outline of 3 makes a node of 86 x 26, with the text's top left at
    // (3, 23).
    m_Painter.set(std::move(layout), {outline, outline + text.height}, m_Effects);
}

} // namespace engine
