#pragma once

#include "engine/core/Owned.h"
#include "engine/gfx/Image.h"

#include <freetype/freetype.h>

#include <string>
#include <unordered_map>

namespace engine {

// The look of one glyph on screen; lengths are in pixels.
struct GlyphStyle {
    float size = 0;
    float shift = 0; // to the right, below one pixel
    float outline = 0;
    int blur = 0;

    auto operator<=>(const GlyphStyle&) const = default; // NOLINT(modernize-use-nullptr): it sees a 0 in the default
};

// A glyph in white, and where its bottom left lies from the pen.
struct GlyphImage {
    Image image;
    int left = 0;
    int bottom = 0;
};

// One font file, which stays open for good. Lengths are fractions of the font size.
class Font {
public:
    // Null for a file that is missing or is no outline font.
    static Font* open(const std::string& file);

    explicit Font(FT_Face face);

    // 0 for a character that the font lacks.
    unsigned glyphOf(char32_t character) const { return FT_Get_Char_Index(m_Face.get(), character); }
    float advance(unsigned glyph);
    float kerning(unsigned left, unsigned right) const;
    // How far the middle of a capital lies above the baseline.
    float capitalMiddle() const { return m_CapitalMiddle; }

    GlyphImage rasterize(unsigned glyph, const GlyphStyle& style);

private:
    // Loads the glyph's outline, in the font's own units, into the face's slot.
    bool load(unsigned glyph);
    float fraction(FT_Pos units) const { return static_cast<float>(units) / static_cast<float>(m_Face->units_per_EM); }

    Owned<FT_FaceRec, FT_Done_Face> m_Face;
    float m_CapitalMiddle = 0.35f;
    float m_ExtraWeight = 0;
    std::unordered_map<unsigned, float> m_Advances;
};

} // namespace engine
