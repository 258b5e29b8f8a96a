/*
 * Turns drawings, from a colour font or from a picture, into figures ready to be placed at any
 * size. Both sources are copied as premultiplied pixels into an image with a clear margin, and
 * then share one path. It blurs the silhouette into a shadow, takes the outline in pixels, derives
 * centre and unit from the outline's bounds, and measures the asymmetry. The outline is rescaled
 * to units last, because the bounds are needed in pixels.
 */
#include "content/tool/stages/Figure.h"

#include "content/tool/Fail.h"
#include "content/tool/Owned.h"

#include <freetype/freetype.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr int kBlurRadius = 4;
constexpr int kBlurPasses = 2;
// Each pass spreads the alpha by 4 pixels, so two reach 8; the ninth keeps the image's edge clear.
constexpr int kMargin = kBlurRadius * kBlurPasses + 1;

// Blurs the alpha along the rows and swaps rows with columns, so that two calls blur both ways.
Image blurredAndTransposed(const Image& image)
{
    Image result(image.height(), image.width());
    for (int y = 0; y < image.height(); ++y) {
        const auto alpha = [&](int x) { return x >= 0 && x < image.width() ? image.at(x, y).a : 0; };
        int sum = 0;
        // Starts before the row so that the running sum is filled by the first output: at x = 0 it
        // holds pixels 0 to 4, and later up to nine, x - 4 to x + 4. Outside the row the alpha
        // counts as 0.
        for (int x = -kBlurRadius; x < image.width(); ++x) {
            sum += alpha(x + kBlurRadius) - alpha(x - kBlurRadius - 1);
            if (x >= 0)
                result.at(y, x).a = sum / (2 * kBlurRadius + 1);
        }
    }
    return result;
}

// The first and last inked pixel of every row.
std::vector<glm::vec2> outlineOf(const Image& image)
{
    // Fainter pixels count as clear, so a soft fringe does not widen the drawing.
    constexpr int kInk = 24;
    std::vector<glm::vec2> outline;
    for (int y = 0; y < image.height(); ++y) {
        int first = 0;
        int last = image.width() - 1;
        while (first <= last && image.at(first, y).a < kInk)
            ++first;
        while (first <= last && image.at(last, y).a < kInk)
            --last;
        // In a row without ink the two ends have passed each other, and it adds no points.
        // Otherwise the right point is last + 1, the far side of that pixel.
        if (first <= last)
            outline.insert(outline.end(), {{first, y + 0.5f}, {last + 1, y + 0.5f}});
    }
    return outline;
}

// How much of the drawing's outline its mirror image changes, at a glance: the mirror may turn and shift a little to
// match it, as the eye does, so that a symmetric drawing that merely leans counts as symmetric.
float asymmetryOf(const Image& image, glm::vec2 centre)
{
    constexpr int kReduction = 4;
    // A symmetric drawing leaning by half this looks like itself when mirrored.
    constexpr float kMostTurn = 1;
    constexpr int kTurns = 10;
    constexpr int kMostShift = 1;

    // The coverage of a coarser copy.
    const int width = image.width() / kReduction;
    const int height = image.height() / kReduction;
    std::vector<float> coverage(width * height);
    // Stops at whole blocks of 4 by 4, since a leftover row or column would index past the coarse
    // copy. A fully opaque block sums to 1.
    for (int y = 0; y < height * kReduction; ++y) {
        for (int x = 0; x < width * kReduction; ++x)
            coverage[y / kReduction * width + x / kReduction] += image.at(x, y).a / (255.f * kReduction * kReduction);
    }
    const auto at = [&](glm::ivec2 point) {
        return point.x < 0 || point.y < 0 || point.x >= width || point.y >= height
                   ? 0
                   : coverage[point.y * width + point.x];
    };

    const glm::vec2 middle = centre / static_cast<float>(kReduction);
    float least = 1;
    for (int turn = -kTurns; turn <= kTurns; ++turn) {
        const float angle = kMostTurn * static_cast<float>(turn) / kTurns;
        // The right-hand matrix applies first: the point is turned about the middle, then flipped
        // left to right. With 21 turns and 9 shifts, 189 poses are tried and the best match
        // counts.
        const glm::mat2 mirror =
            glm::mat2(-1, 0, 0, 1) * glm::mat2(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle));
        for (int shiftX = -kMostShift; shiftX <= kMostShift; ++shiftX) {
            for (int shiftY = -kMostShift; shiftY <= kMostShift; ++shiftY) {
                float ink = 0;
                float moved = 0;
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < width; ++x) {
                        const float own = coverage[y * width + x];
                        const glm::vec2 point = mirror * (glm::vec2(x + 0.5f, y + 0.5f) - middle) + middle;
                        // Floored before it becomes an integer, because truncation would pull a
                        // point at -0.5 into column 0 instead of leaving it outside.
                        const float mirrored = at(glm::floor(point + glm::vec2(shiftX, shiftY)));
                        ink += std::max(own, mirrored);
                        moved += std::abs(own - mirrored);
                    }
                }
                // The change in a cell is at most its larger coverage, so the share stays within 0
                // and 1. The lower limit on ink prevents a division by zero.
                least = std::min(least, moved / std::max(ink, 1.f));
            }
        }
    }
    return least;
}

// Takes premultiplied colours with a clear margin round them.
Figure figureOf(Image colours)
{
    Figure figure;
    figure.colours = std::move(colours);
    figure.shadow = figure.colours;
    // Four calls blur twice each way, and their even number turns the image back to its own
    // orientation.
    for (int pass = 0; pass < 2 * kBlurPasses; ++pass)
        figure.shadow = blurredAndTransposed(figure.shadow);

    figure.outline = outlineOf(figure.colours);
    // Relies on the drawing having at least one inked row.
    glm::vec2 low = figure.outline.front();
    glm::vec2 high = low;
    for (const glm::vec2 point : figure.outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const glm::vec2 extent = high - low;
    figure.centre = (low + high) / 2.f;
    // The mean of the longer side and the geometric mean of both, so that a thin shape is not
    // drawn too large: 100 by 100 gives 100, while 100 by 25 gives (100 + 50) / 2 = 75.
    figure.pixelsPerUnit = (std::max(extent.x, extent.y) + std::sqrt(extent.x * extent.y)) / 2;
    figure.asymmetry = asymmetryOf(figure.colours, figure.centre);
    for (glm::vec2& point : figure.outline)
        point = (point - figure.centre) / figure.pixelsPerUnit;
    return figure;
}

Figure figureOf(const FT_Bitmap& bitmap)
{
    Image colours(bitmap.width + 2 * kMargin, bitmap.rows + 2 * kMargin);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        for (unsigned x = 0; x < bitmap.width; ++x) {
            // Rows are stepped by the pitch, which may include padding. FreeType delivers these
            // colours already premultiplied, in the order blue, green, red, alpha, so they are
            // just reordered.
            const unsigned char* bgra = bitmap.buffer + y * bitmap.pitch + x * sizeof(Pixel);
            colours.at(x + kMargin, y + kMargin) = {bgra[2], bgra[1], bgra[0], bgra[3]};
        }
    }
    return figureOf(std::move(colours));
}

} // namespace

Figure Figure::fromPicture(const Image& picture)
{
    Image colours(picture.width() + 2 * kMargin, picture.height() + 2 * kMargin);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Pixel pixel = picture.at(x, y);
            const auto premultiplied = [&](std::uint8_t level) {
                // Adding 127 rounds to the nearest level: 100 at alpha 129 is 50.6 and becomes 51.
                return static_cast<std::uint8_t>((level * pixel.a + 127) / 255);
            };
            colours.at(x + kMargin, y + kMargin) = {premultiplied(pixel.r), premultiplied(pixel.g),
                                                    premultiplied(pixel.b), pixel.a};
        }
    }
    return figureOf(std::move(colours));
}

std::map<char32_t, Figure> Figure::load(const std::string& fontFile, std::u32string_view characters)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // FreeType returns 0 on success, so the chain stops at the first failure. The last call
    // selects the first of the font's fixed bitmap sizes.
    if (FT_Init_FreeType(&library) || FT_New_Face(library, fontFile.c_str(), 0, &face) || FT_Select_Size(face, 0))
        fail("cannot load {}", fontFile);
    // Releasing the library also releases the face opened from it, so the face needs no owner.
    const Owned<FT_LibraryRec_, FT_Done_FreeType> owner(library);

    std::map<char32_t, Figure> figures;
    for (const char32_t character : characters) {
        if (figures.contains(character))
            continue;
        const FT_UInt glyph = FT_Get_Char_Index(face, character);
        if (!glyph || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
            fail("{} has no picture for U+{:X}", fontFile, static_cast<unsigned>(character));
        // The glyph slot is reused by the next load, so its bitmap must be copied into the figure
        // before the loop goes on.
        figures[character] = figureOf(face->glyph->bitmap);
        figures[character].character = character;
    }
    return figures;
}

} // namespace content
