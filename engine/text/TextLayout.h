#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

class Font;

enum class HorizontalAlign { Left, Center, Right };

// A piece of text in one font.
struct TextRun {
    std::string text;
    std::string fontFile;
    int fontSize = 0;
    Rgba color = kWhite;
    bool isLink = false;
};

// How text is broken into lines and how these stand.
struct TextFlow {
    HorizontalAlign alignment = HorizontalAlign::Left;
    float maxLineWidth = 0; // 0 breaks at "\n" only
    float lineHeight = 0;   // 0 is the font's own
};

// Where each glyph of a text stands, in design units and whatever the screen.
struct TextLayout {
    struct Glyph {
        Font* font;
        unsigned index;
        float size;
        Rgba color;
        Vec2 pen; // on the baseline, from the text's top left
        bool isLink = false;
    };

    static TextLayout of(std::span<const TextRun> runs, const TextFlow& flow);

    std::vector<Glyph> glyphs;
    Size size;
};

// The part of the room beside a line that lies to its left.
float shareOnLeft(HorizontalAlign alignment);

} // namespace engine
