/*
 * Fills a RichText view with coloured pieces of text, cutting each piece at its newlines. The
 * style looked up during initialisation supplies the font name, while size and colour come with
 * the piece. `initWithParams` has to run before `PushElement`, since it creates the view.
 */
#include "ui/RichTextBox.h"

#include "ui/LanguageManager.h"
#include "util/StringUtil.h"

namespace velmora {

bool RichTextBox::init(int width, int height)
{
    setCascading(true);
    setSize({width, height});
    return true;
}

bool RichTextBox::initWithParams(int width, int height, const std::string& fontStyle, int size, TextAlign align,
                                 TextOverFlow, int, int)
{
    init(width, height);
    m_Style = LanguageManager::getInstace()->getFontStyle(fontStyle, size);
    m_RichText = add(RichText::create({width, height}, horizontalOf(align)));
    return true;
}

void RichTextBox::PushElement(const std::string& text, int fontSize, Rgb color)
{
    const auto lines = StringUtil::split(text, "\n");
    for (const std::string& line : lines) {
        m_RichText->addText(line, m_Style.fontName, fontSize, color);
        // Compared by address, not by content, so a line that merely equals the last one still
        // gets its break.
        if (&line != &lines.back())
            m_RichText->addLineBreak();
    }
    m_RichText->setLinkShadow(kBlack, {2, -2}, 0);
}

} // namespace velmora
