/*
 * Collects runs of text and lays them out together at the next draw, so adding many pieces costs
 * one layout. Whatever changes the pieces or the link look must reset `m_LaidOutFor`.
 */
#include "engine/text/RichText.h"

#include <map>

namespace engine {
namespace {

struct FontNames {
    std::map<std::string, std::string> files;
};

} // namespace

RichText* RichText::create(Size size, HorizontalAlign alignment)
{
    return make<RichText>(size, alignment);
}

bool RichText::init(Size size, HorizontalAlign alignment)
{
    setAnchor({0.5f, 0.5f});
    setSize(size);
    m_Alignment = alignment;
    return true;
}

void RichText::addText(const std::string& text, const std::string& fontName, int fontSize, Rgba color, bool isLink)
{
    // The name is looked up now, so registering it later leaves this piece as it is. An unknown
    // name yields an empty file name.
    m_Runs.push_back({text, immortal<FontNames>()->files[fontName], fontSize, color, isLink});
    m_LaidOutFor.reset();
}

void RichText::addLineBreak()
{
    // In the font of the piece before it, which gives an empty line its height.
    TextRun lineBreak = m_Runs.empty() ? TextRun() : m_Runs.back();
    lineBreak.text = '\n';
    m_Runs.push_back(std::move(lineBreak));
    m_LaidOutFor.reset();
}

void RichText::setLinkShadow(Rgba color, Vec2 offset, int blur)
{
    m_LinkLook.shadowColor = color;
    m_LinkLook.shadowOffset = offset;
    m_LinkLook.shadowBlur = blur;
    m_LaidOutFor.reset();
}

std::string RichText::text() const
{
    std::string joined;
    for (const TextRun& run : m_Runs)
        joined += run.text;
    return joined;
}

void RichText::draw(Renderer& renderer, const Paint& paint)
{
    // After a reset the old value is empty and differs from any size, so this catches both changed
    // content and a resized box.
    if (std::exchange(m_LaidOutFor, size()) != size()) {
        TextLayout layout = TextLayout::of(m_Runs, {m_Alignment, width()});
        // In a box 300 wide, text 200 wide with a left share of 0.5 starts at 50.
        const Vec2 topLeft((width() - layout.size.width) * shareOnLeft(m_Alignment), height());
        m_Painter.set(std::move(layout), topLeft, m_LinkLook);
    }
    m_Painter.draw(renderer, paint, scale());
}

void registerFont(const std::string& name, const std::string& file)
{
    immortal<FontNames>()->files[name] = file;
}

} // namespace engine
