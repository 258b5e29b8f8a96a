#pragma once

#include "engine/text/RichText.h"
#include "ui/FontStyle.h"
#include "ui/TextAlign.h"

namespace velmora {

// Pieces of coloured text in the font of a named style, in a box whose centre is this node's origin.
class RichTextBox : public Node {
public:
    // Without a text view until `initWithParams`.
    static RichTextBox* create() { return make<RichTextBox>(0, 0); }
    static RichTextBox* create(int width, int height, const std::string& fontStyle, int size,
                               TextAlign align = ALIGN_CENTER_MIDDLE, TextOverFlow = OVERFLOW_SHRINK, int = 0, int = 0)
    {
        return make<RichTextBox>(width, height, fontStyle, size, align);
    }
    bool init(int width, int height);
    bool initWithParams(int width, int height, const std::string& fontStyle, int size, TextAlign align,
                        TextOverFlow = OVERFLOW_SHRINK, int = 0, int = 0);

    void PushElement(const std::string& text, int fontSize, Rgb color);

    Rgb getFontColor() const { return m_Style.fontColor; }

private:
    RichText* m_RichText = nullptr;
    FontStyle m_Style;
};

} // namespace velmora
