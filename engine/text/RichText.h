#pragma once

#include "engine/text/Label.h"

namespace engine {

// Pieces of text in their own colours and sizes that flow through a box from its top, anchored at its centre.
class RichText : public Node {
public:
    static RichText* create(Size size, HorizontalAlign alignment);
    bool init(Size size, HorizontalAlign alignment);

    // A link is a piece that takes the link look below.
    void addText(const std::string& text, const std::string& fontName, int fontSize, Rgba color, bool isLink = false);
    void addLineBreak();

    // Cast by the links alone.
    void setLinkShadow(Rgba color, Vec2 offset, int blur);

    // All the pieces joined, with "\n" for each line break.
    std::string text() const;

protected:
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    std::vector<TextRun> m_Runs;
    HorizontalAlign m_Alignment = HorizontalAlign::Left;
    TextEffects m_LinkLook{.linksOnly = true};
    std::optional<Size> m_LaidOutFor;
    TextPainter m_Painter;
};

// Tells rich text which file a font's name stands for. Other names get the default font.
void registerFont(const std::string& name, const std::string& file);

} // namespace engine
