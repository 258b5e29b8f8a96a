#pragma once

#include "engine/gfx/Texture.h"
#include "engine/text/Font.h"

#include <map>
#include <tuple>

namespace engine {

// The glyphs drawn so far, on one texture. When that is full a new one is begun, and the old one lives for as long as
// some text still shows it.
class GlyphAtlas {
public:
    struct Entry {
        Ref<Texture> page; // null for a glyph with nothing to draw
        Rect part;
        Vec2 offset{0, 0}; // of the part's bottom left from the pen, in pixels
    };

    Entry find(Font& font, unsigned glyph, const GlyphStyle& style);

private:
    Entry add(const GlyphImage& glyph);

    std::map<std::tuple<Font*, unsigned, GlyphStyle>, Entry> m_Entries;
    Ref<Texture> m_Page;
    int m_X = 0;
    int m_RowTop = 0;
    int m_RowBottom = 0;
};

} // namespace engine
