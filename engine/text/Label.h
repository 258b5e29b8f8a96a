#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextPainter.h"

namespace engine {

// A text in a TTF font, anchored at its centre. Its size is always that of its text, outline included, and
// 0 x 0 for an empty one. A character that the font lacks comes from another font of the assets' "fonts" folder.
class Label : public Node {
public:
    // An empty or unusable font file gives the default font.
    static Label* create(const std::string& text, const std::string& fontFile, int fontSize);
    bool init(const std::string& text, const std::string& fontFile, int fontSize);

    const std::string& text() const { return m_Run.text; }
    void setText(const std::string& text);

    const std::string& fontFile() const { return m_Run.fontFile; }
    void setFontFile(const std::string& fontFile);
    int fontSize() const { return m_Run.fontSize; }
    void setFontSize(int fontSize);

    // How lines of different lengths stand against each other.
    void setAlignment(HorizontalAlign alignment);
    // Wraps at blanks, and between CJK characters; 0 breaks at "\n" only.
    void setMaxLineWidth(float width);
    // 0 is the font's own.
    void setLineHeight(float height);

    void setTextColor(Rgba color);
    void setOutline(Rgba color, int width);
    void setShadow(Rgba color, Vec2 offset, int blur);

protected:
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    template <class T>
    void change(T& property, const T& value);
    void layOut();

    TextRun m_Run;
    TextFlow m_Flow;
    TextEffects m_Effects;
    TextPainter m_Painter;
};

} // namespace engine
