/*
 * Opens font files through FreeType, measures their glyphs and turns them into pictures. Measures
 * are read in the font's own units and given as fractions of the font size, so one open font
 * serves all sizes. `rasterize` copies an outline, scales and thickens it, then fills it, adds its
 * edges and blurs the result. The face has a single slot that `load` overwrites, so what it holds
 * must be read before the next `load`.
 */
#include "engine/text/Font.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"

#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <freetype/tttables.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Shape = Owned<FT_GlyphRec, FT_Done_Glyph>;

// FreeType counts lengths in 64ths of a pixel, so 1.5 pixels are 96.
constexpr int kSubpixels = 64;
constexpr int kLightestBold = 600;
// A share of the font size: at size 50 the outline gains 1.4 pixels.
constexpr float kWeightToBold = 0.028f;

struct Library {
    Library() { FT_Init_FreeType(&handle); }

    FT_Library handle = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Font>> fonts;
};

FT_Pos subpixels(float pixels)
{
    return std::lround(pixels * kSubpixels);
}

FT_Outline& outlineOf(const Shape& shape)
{
    return reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline;
}

// A band of twice the width along the shape's edges.
Shape edgesOf(const Shape& shape, float width)
{
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(immortal<Library>()->handle, &stroker);
    FT_Stroker_Set(stroker, subpixels(width), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph edges = shape.get();
    const bool stroked = FT_Glyph_Stroke(&edges, stroker, false) == 0;
    FT_Stroker_Done(stroker);
    // After a failure the pointer may still be the glyph that `shape` owns, and a second owner
    // would free it twice.
    return Shape(stroked ? edges : nullptr);
}

// Adds the shape to the alpha of the picture.
void fill(GlyphImage& glyph, const Shape& shape)
{
    FT_Raster_Params raster{.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP, .user = &glyph};
    raster.clip_box = {glyph.left, glyph.bottom, glyph.left + glyph.image.width, glyph.bottom + glyph.image.height};
    raster.gray_spans = [](int y, int count, const FT_Span* spans, void* target) {
        auto& [image, left, bottom] = *static_cast<GlyphImage*>(target);
        // FreeType counts y upwards from the baseline and the image counts rows from the top. With
        // a height of 10 and a bottom of -2, y -2 falls in row 9 and y 7 in row 0.
        const int rowStart = (image.height - 1 - (y - bottom)) * image.width - left;
        for (const FT_Span* span = spans; span != spans + count; ++span) {
            // The larger value wins, so where the edges overlap the shape the alpha neither
            // overflows nor shows a seam.
            for (int x = span->x; x < span->x + span->len; ++x)
                image.pixels[rowStart + x].a = std::max(image.pixels[rowStart + x].a, span->coverage);
        }
    };
    FT_Outline_Render(immortal<Library>()->handle, &outlineOf(shape), &raster);
}

// Mixes the alpha of each pixel with that of the two that lie `step` before and after it.
void soften(std::vector<Rgba>& pixels, std::size_t step)
{
    const std::vector<Rgba> sharp = pixels;
    // A lone alpha of 255 becomes 127 and gives 63 to each neighbour. With a step of 1 the ends of
    // adjoining rows mix too, which shows nothing because the margin there is clear.
    for (std::size_t i = step; i + step < sharp.size(); ++i)
        pixels[i].a = static_cast<std::uint8_t>((sharp[i - step].a + 2 * sharp[i].a + sharp[i + step].a) / 4);
}

} // namespace

Font* Font::open(const std::string& file)
{
    // The entry stays null if opening fails, so later calls give null without trying or logging
    // again.
    const auto [entry, isNew] = immortal<Library>()->fonts.try_emplace(file);
    if (!isNew)
        return entry->second.get();

    FT_Face face = nullptr;
    if (!files::isFile(file)) {
        logMissing("font", file);
    } else if (FT_New_Face(immortal<Library>()->handle, files::fullPath(file).c_str(), 0, &face) == 0 &&
               FT_IS_SCALABLE(face) && face->charmap) {
        entry->second = std::make_unique<Font>(face);
    } else {
        logWarning("font {} is damaged", file);
        FT_Done_Face(face);
    }
    return entry->second.get();
}

Font::Font(FT_Face face) : m_Face(face)
{
    // An H that is 1400 units high on the baseline, at 2000 units to the em, gives (1400 - 700) /
    // 2000 = 0.35. Without a usable H the default stays.
    if (glyphOf('H') && load(glyphOf('H')))
        m_CapitalMiddle = fraction(face->glyph->metrics.horiBearingY - face->glyph->metrics.height / 2);

    // All text is bold, so a font that only comes in a regular weight is thickened to match.
    const auto* traits = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (traits && traits->usWeightClass < kLightestBold && !(face->style_flags & FT_STYLE_FLAG_BOLD))
        m_ExtraWeight = kWeightToBold;
}

float Font::advance(unsigned glyph)
{
    const auto [entry, isNew] = m_Advances.try_emplace(glyph, 0);
    // A glyph that fails to load keeps the advance 0 and is not tried again.
    if (isNew && load(glyph))
        entry->second = fraction(m_Face->glyph->metrics.horiAdvance);
    return entry->second;
}

float Font::kerning(unsigned left, unsigned right) const
{
    FT_Vector distance{};
    FT_Get_Kerning(m_Face.get(), left, right, FT_KERNING_UNSCALED, &distance);
    return fraction(distance.x);
}

GlyphImage Font::rasterize(unsigned glyph, const GlyphStyle& style)
{
    FT_Glyph loaded = nullptr;
    // `FT_Get_Glyph` copies the outline out of the slot, so the changes below leave the face
    // alone. A blank has no points and ends here.
    if (!load(glyph) || m_Face->glyph->outline.n_points == 0 || FT_Get_Glyph(m_Face->glyph, &loaded) != 0)
        return {};
    const Shape shape(loaded);

    // Leads from font units to 64ths of a pixel: at size 50 and 1000 units to the em it is 3.2, so
    // 700 units become 2240, or 35 pixels.
    const FT_Fixed scale = FT_DivFix(subpixels(style.size), m_Face->units_per_EM);
    const FT_Matrix toPixels{scale, 0, 0, scale};
    const FT_Pos weight = subpixels(m_ExtraWeight * style.size);
    FT_Outline_Transform(&outlineOf(shape), &toPixels);
    FT_Outline_Embolden(&outlineOf(shape), weight);
    // Emboldening grows the outline to the right and upwards, so half the weight is taken back to
    // keep it centred.
    FT_Outline_Translate(&outlineOf(shape), subpixels(style.shift) - weight / 2, -weight / 2);

    FT_BBox box{};
    FT_Glyph_Get_CBox(shape.get(), FT_GLYPH_BBOX_PIXELS, &box);
    // Room for the outline, one pixel for each blur pass and one that stays clear: an outline of 2
    // and a blur of 3 need 6 on each side.
    const int margin = static_cast<int>(std::ceil(style.outline)) + style.blur + 1;
    const int width = static_cast<int>(box.xMax - box.xMin) + 2 * margin;
    const int height = static_cast<int>(box.yMax - box.yMin) + 2 * margin;
    if (std::max(width, height) > Image::kMaxSide)
        return {};

    GlyphImage result{{width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)},
                      static_cast<int>(box.xMin) - margin,
                      static_cast<int>(box.yMin) - margin};
    fill(result, shape);
    if (const Shape edges = style.outline > 0 ? edgesOf(shape, style.outline) : nullptr)
        fill(result, edges);
    for (int pass = 0; pass < style.blur; ++pass) {
        soften(result.image.pixels, 1);
        soften(result.image.pixels, width);
    }
    // White with its colour already multiplied by its alpha.
    for (Rgba& pixel : result.image.pixels)
        pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
    return result;
}

bool Font::load(unsigned glyph)
{
    return FT_Load_Glyph(m_Face.get(), glyph, FT_LOAD_NO_SCALE) == 0 &&
           m_Face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
}

} // namespace engine
