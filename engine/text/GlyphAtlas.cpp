/*
 * Keeps each rasterized glyph under its font, number and style, and packs the pictures into a page
 * in rows from the top.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 1024;

} // namespace

GlyphAtlas::Entry GlyphAtlas::find(Font& font, unsigned glyph, const GlyphStyle& style)
{
    const std::tuple key(&font, glyph, style);
    if (const auto found = m_Entries.find(key); found != m_Entries.end())
        return found->second;

    Entry entry = add(font.rasterize(glyph, style));
    // Stored only after `add`, which empties the map when it begins a new page.
    m_Entries.emplace(key, entry);
    return entry;
}

GlyphAtlas::Entry GlyphAtlas::add(const GlyphImage& glyph)
{
    // Each glyph brings its own clear rim, so they may touch.
    const Image& image = glyph.image;
    if (image.pixels.empty() || std::max(image.width, image.height) > kPageSide)
        return {};

    // At x 1000 a glyph 40 wide would end at 1040, so it opens a row below the tallest glyph of
    // this one.
    if (m_X + image.width > kPageSide) {
        m_X = 0;
        m_RowTop = m_RowBottom;
    }
    if (!m_Page || m_RowTop + image.height > kPageSide) {
        *this = {};
        m_Page = allocate<Texture>(Size(kPageSide, kPageSide), 1.f);
    }

    m_Page->paste(image, m_X, m_RowTop);
    const Rect part(m_X, m_RowTop, image.width, image.height);
    m_X += image.width;
    m_RowBottom = std::max(m_RowBottom, m_RowTop + image.height);
    return {m_Page, part, Vec2(glyph.left, glyph.bottom)};
}

} // namespace engine
