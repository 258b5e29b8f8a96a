#pragma once

#include "ui/FontStyle.h"
#include "ui/TextAlign.h"

namespace velmora {

// One text in a named font style, shrunk to fit a box whose centre is this node's origin.
class TextBox : public Node {
public:
    // Without a label until `initWithParams`.
    static TextBox* create() { return make<TextBox>(0, 0); }
    static TextBox* create(int width, int height, const std::string& fontStyle, int size,
                           TextAlign align = ALIGN_CENTER_MIDDLE, TextOverFlow = OVERFLOW_SHRINK, int = 0, int = 0)
    {
        return make<TextBox>(width, height, fontStyle, size, align);
    }
    bool init(int width, int height);
    bool initWithParams(int width, int height, const std::string& fontStyle, int size, TextAlign align,
                        TextOverFlow = OVERFLOW_SHRINK, int = 0, int = 0);

    // An empty text leaves the old one standing.
    void setText(const std::string& text);
    void setCode(const std::string& textCode);
    const std::string& getText() const { return m_Label->text(); }

    // Before any shrinking.
    float getTextWidth() const { return m_Label->width(); }
    float getTextHeight() const { return m_Label->height(); }

    // An icon left of the text, which takes its room from the box. The first form lets a tall icon raise the box.
    void addIcon(Node* icon, int gap, bool = false);
    void addLeftIcon(Node* icon, int gap, int y);

    // Wraps at that width, and from then on shrinks by height alone.
    void setMultiLine(int width, int = 0);
    void setTextSize(int size);
    void changeTextColor(Rgba color);
    void setStoke(Rgb color, float size, int opacityPercent);
    // The look of a disabled button.
    void toGray(bool grey);

private:
    void onTextResize();

    Label* m_Label = nullptr;
    FontStyle m_Style;
    TextAlign m_Align = ALIGN_CENTER_MIDDLE;
    int m_BoxWidth = 0;
    int m_BoxHeight = 0;
    int m_OffsetY = 0;
    int m_IconGap = 0;
    bool m_MultiLine = false;
};

} // namespace velmora
