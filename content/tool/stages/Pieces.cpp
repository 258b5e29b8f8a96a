#include "content/tool/stages/Pieces.h"

#include "content/tool/stages/Canvas.h"

#include <algorithm>
#include <bitset>

namespace content {
namespace {

// The search runs on a sketch with one cell for every few pixels; the sizes below are in cells.
constexpr int kCellSide = 4;
constexpr int kCells = kPictureSide / kCellSide;
constexpr int kLongestSide = 30;
constexpr std::size_t kSmallestArea = 36;
constexpr int kSeeds = 150;
constexpr float kLeastSaturation = 0.22f;

struct Region {
    std::vector<glm::ivec2> cells;
    Rect bounds;
};

// The cells joined to `seed` that resemble it; nothing when they spread too far or reach the picture's edge.
std::optional<Region> flood(const Canvas& sketch, glm::ivec2 seed, float tolerance)
{
    const glm::vec3 colour = sketch.at(seed.x, seed.y);
    const Rect inland = Rect{0, 0, kCells, kCells}.grown(-1);
    Region region = {{seed}, {seed.x, seed.y, 1, 1}};
    std::bitset<kCells * kCells> seen;
    seen[seed.y * kCells + seed.x] = true;

    for (std::size_t next = 0; next < region.cells.size(); ++next) {
        if (!inland.contains(region.bounds) || std::max(region.bounds.width, region.bounds.height) > kLongestSide)
            return {};
        for (const glm::ivec2 step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
            const glm::ivec2 cell = region.cells[next] + step;
            if (seen[cell.y * kCells + cell.x])
                continue;
            seen[cell.y * kCells + cell.x] = true;
            if (Canvas::materialDistance(sketch.at(cell.x, cell.y), colour) < tolerance) {
                region.cells.push_back(cell);
                region.bounds = region.bounds.joined({cell.x, cell.y, 1, 1});
            }
        }
    }
    return region;
}

Tint tintOf(const Region& region, glm::vec3 colour, float tolerance)
{
    // The mask reaches a cell beyond the piece, so that colour and not the coarse grid draws the edge.
    const Rect cells = region.bounds.grown(2);
    Image mask(cells.width, cells.height);
    for (const glm::ivec2 cell : region.cells) {
        for (int around = 0; around < 9; ++around)
            mask.at(cell.x - cells.x + around % 3 - 1, cell.y - cells.y + around / 3 - 1).a = 255;
    }
    const Rect area = {cells.x * kCellSide, cells.y * kCellSide, cells.width * kCellSide, cells.height * kCellSide};
    return {area, mask, colour, tolerance};
}

} // namespace

std::optional<Tint> findDistinctPiece(const Backdrop& backdrop, Dice& dice)
{
    const Canvas sketch(backdrop, kPictureArea, kCellSide);
    for (int attempt = 0; attempt < kSeeds; ++attempt) {
        const glm::ivec2 seed = {dice.below(kCells), dice.below(kCells)};
        const glm::vec3 colour = sketch.at(seed.x, seed.y);
        if (std::max({colour.r, colour.g, colour.b}) - std::min({colour.r, colour.g, colour.b}) < kLeastSaturation)
            continue;

        const float tolerance = dice.between(0.12f, 0.26f);
        const std::optional<Region> core = flood(sketch, seed, tolerance);
        if (!core || core->cells.size() < kSmallestArea)
            continue;

        // A thing with a real edge hardly grows when more is let in; a patch of light or a blur does.
        const std::optional<Region> whole = flood(sketch, seed, tolerance * 1.6f);
        if (!whole || whole->cells.size() > core->cells.size() * 3 / 2)
            continue;
        const bool compact = std::ssize(whole->cells) * 5 >= whole->bounds.width * whole->bounds.height * 2;
        if (compact)
            return tintOf(*whole, colour, tolerance);
    }
    return {};
}

} // namespace content
