/*
 * Shows one label in a box, choosing its font, shrinking it to the room and placing it by its
 * alignment, with an optional icon at its left. `setText` does the measuring and scaling;
 * `onTextResize` only places the label and icon, and also runs after an icon is added. Settings
 * that affect the fit, such as an icon or multi-line wrapping, therefore belong before the text.
 */
#include "ui/TextBox.h"

#include "ui/LanguageManager.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr int kIconTag = 0;
constexpr Rgb kGreyText{204, 204, 204};
constexpr Rgb kGreyEdge{136, 136, 136};

float scaledWidth(const Node* node)
{
    return node->width() * node->scale().x;
}

} // namespace

bool TextBox::init(int width, int height)
{
    setCascading(true);
    setSize({width, height});
    // These hold the room for the text, which an icon changes, while the node's own size stays the
    // frame for alignment.
    m_BoxWidth = width;
    m_BoxHeight = height;
    return true;
}

bool TextBox::initWithParams(int width, int height, const std::string& fontStyle, int size, TextAlign align,
                             TextOverFlow, int, int)
{
    init(width, height);
    m_Style = LanguageManager::getInstace()->getFontStyle(fontStyle, size);
    m_Align = align;

    m_Label = add(Label::create("", LanguageManager::getFontFile(m_Style.fontName), m_Style.fontSize));
    m_Label->setAlignment(horizontalOf(align));
    toGray(false);
    return true;
}

void TextBox::setText(const std::string& text)
{
    if (text.empty()) {
        onTextResize();
        return;
    }

    if (StringUtil::checkInternationalChar(text)) {
        // The font is changed before the label gets its text, so the measurements below are taken
        // in the final font. The new name stays in the style for later texts.
        m_Style.fontName = LanguageManager::getInstace()->getFontName(m_Style.fontName);
        m_Label->setFontFile(LanguageManager::getLanguageFontFile(m_Style.fontName));
    }
    if (m_Style.fontName == "Luckiest Guy")
        m_OffsetY = m_Style.fontSize / -10;
    m_Label->setText(text);

    // A room of 200 for a width of 250 gives 0.8; text that fits keeps 1, and a room of 0 or less
    // sets no limit.
    const auto fit = [](int room, float needed) { return room > 0 && needed > room ? room / needed : 1.f; };
    m_Label->setScale(std::min(fit(m_BoxHeight, getTextHeight()), m_MultiLine ? 1 : fit(m_BoxWidth, getTextWidth())));
    onTextResize();
}

void TextBox::setCode(const std::string& textCode)
{
    setText(LanguageManager::getInstace()->getText(textCode));
}

void TextBox::addIcon(Node* icon, int gap, bool)
{
    m_BoxHeight = std::max(m_BoxHeight, static_cast<int>(icon->height()));
    addLeftIcon(icon, gap, 0);
}

void TextBox::addLeftIcon(Node* icon, int gap, int y)
{
    removeChildByTag(kIconTag);
    m_IconGap = gap;
    // The narrower room counts from the next `setText`, since the call below does not scale.
    m_BoxWidth = static_cast<int>(m_BoxWidth - (scaledWidth(icon) + gap));
    add(icon, {0, y})->setTag(kIconTag);
    onTextResize();
}

void TextBox::onTextResize()
{
    // The label is placed by its centre: aligned left in a box 200 wide, a text 120 wide gets x =
    // (120 - 200) / 2 = -40 and so begins at the edge, -100.
    const HorizontalAlign horizontal = horizontalOf(m_Align);
    Vec2 place{0, m_OffsetY};
    if (horizontal == HorizontalAlign::Left)
        place.x = (scaledWidth(m_Label) - width()) / 2;
    else if (horizontal == HorizontalAlign::Right)
        place.x = (width() - m_Label->width()) / 2;

    const int upward = 1 - m_Align % 3; // 1 at the top, 0 in the middle, -1 at the bottom
    place.y += upward * (height() - m_Label->height()) / 2;

    if (Node* icon = childByTag(kIconTag)) {
        const int halfGap = m_IconGap / 2;
        // Centres icon and text as one group: with an icon of 30, a gap of 10 and a text of 100,
        // the text moves 20 right and the icon lands at -55, so together they span -70 to 70.
        if (horizontal == HorizontalAlign::Center)
            place.x += scaledWidth(icon) / 2 + halfGap;
        else if (horizontal == HorizontalAlign::Left)
            place.x += scaledWidth(icon) + m_IconGap;
        icon->setX(place.x - scaledWidth(m_Label) / 2 - m_IconGap - scaledWidth(icon) / 2);
    }
    m_Label->setPosition(place);
}

void TextBox::setMultiLine(int width, int)
{
    // `setText` reads this flag when it scales, so a text set earlier keeps its fit by width.
    m_MultiLine = true;
    m_Label->setMaxLineWidth(width);
    m_Label->setLineHeight(m_Style.fontSize);
}

void TextBox::setTextSize(int size)
{
    m_Style.fontSize = size;
    m_Label->setFontSize(size);
}

void TextBox::changeTextColor(Rgba color)
{
    m_Label->setTextColor(color);
}

void TextBox::setStoke(Rgb color, float size, int opacityPercent)
{
    // Scales percent to a byte, rounding down: 50 becomes 127.
    m_Label->setOutline({color, static_cast<std::uint8_t>(opacityPercent * 255 / 100)}, static_cast<int>(size));
}

void TextBox::toGray(bool grey)
{
    // Turning grey off restores the style's colour, which replaces one set by `changeTextColor`.
    m_Label->setTextColor(grey ? kGreyText : m_Style.fontColor);
    // Shadow and outline are touched only if the style has them, so greying adds no edge to plain
    // text.
    if (m_Style.shadowSize > 0)
        m_Label->setShadow(grey ? kGreyEdge : m_Style.shadowColor, {2, -2}, static_cast<int>(m_Style.shadowSize));
    if (m_Style.strokeSize > 0)
        m_Label->setOutline(grey ? kGreyEdge : m_Style.strokeColor, static_cast<int>(m_Style.strokeSize));
}

} // namespace velmora
