/*
 * Paints a view of a stage into a grid of colours and measures how two such views differ. The
 * constructor fills the grid from the photo; painting a scene then lays on the differences of one
 * side and the props over them. Positions are in picture pixels throughout, and forEachPoint maps
 * them to the grid, whose stride can be raised for a coarser, cheaper view. The comparisons go
 * through two grids index by index, so both canvases need the same area and stride.
 */
#include "content/tool/stages/Canvas.h"

#include "content/tool/stages/LandmarkScene.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/glm.hpp>

#include <algorithm>

namespace content {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr vec2 kShadowOffset = {1.5f, 2.5f};
// The margin in pixels around a figure's shifted box. It must exceed the shadow's offset, so that
// one rectangle covers both the figure and its shadow.
constexpr int kShadowReach = 5;
constexpr float kShadowStrength = 0.55f;
constexpr float kGroundShadowStrength = 0.5f;

// Interpolates between pixel centres; beyond the image its edge repeats.
vec4 sample(const Image& image, vec2 point)
{
    // Pixel centres lie at halves, hence the shift. The upper limit stays just below the last
    // column so that column + 1 exists: at width 100, x ends at 98.999 and the pair is 98 and 99.
    // The image must be at least two pixels wide and high.
    const float x = std::clamp(point.x - 0.5f, 0.f, image.width() - 1.001f);
    const float y = std::clamp(point.y - 0.5f, 0.f, image.height() - 1.001f);
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const auto along = [&](int line) {
        const Pixel first = image.at(column, line);
        const Pixel second = image.at(column + 1, line);
        return glm::mix(vec4(first.r, first.g, first.b, first.a), vec4(second.r, second.g, second.b, second.a),
                        x - column);
    };
    return glm::mix(along(row), along(row + 1), y - row) * (1 / 255.f);
}

// Samples an image that is shown `reduction` times smaller, widely enough not to shimmer and no wider.
vec4 sampleReduced(const Image& image, vec2 point, float reduction)
{
    // At a reduction of 4, the four samples lie one pixel from the point along each axis. Below
    // 1.3 a single sample is enough.
    const float spread = (reduction - 1) / 3;
    if (spread < 0.1f)
        return sample(image, point);
    return (sample(image, point + vec2(spread, spread)) + sample(image, point + vec2(spread, -spread)) +
            sample(image, point + vec2(-spread, spread)) + sample(image, point + vec2(-spread, -spread))) /
           4.f;
}

// Compares squared distances, which saves a square root. Each channel is first weighted by the
// eye's sensitivity to it.
bool plainlyDiffer(vec3 first, vec3 second)
{
    constexpr float kPlain = 0.2f;
    const vec3 change = (first - second) * kEyeSensitivity;
    return glm::dot(change, change) > kPlain * kPlain;
}

// In degrees from red.
float hueOf(vec3 colour)
{
    // Pure green gives atan2(1.73, -1), which is 120 degrees; blue gives -120. Grey has no hue and
    // comes out as 0, like red, so a caller must look at the saturation as well.
    return glm::degrees(std::atan2(std::sqrt(3.f) * (colour.g - colour.b), 2 * colour.r - colour.g - colour.b));
}

// Turns colours about the grey axis.
glm::mat3 hueRotation(float angle)
{
    // The angle is in radians. Greys lie on the axis and do not change.
    return glm::rotate(glm::mat4(1), angle, vec3(1));
}

// Gives back half of the lightness that the rotation changes, or every red would become a glaring green.
vec3 recoloured(vec3 colour, const glm::mat3& rotation, float alpha)
{
    // The rotation can push a channel below zero, which is cut off before the lightness is
    // measured.
    const vec3 turned = glm::max(rotation * colour, 0.f);
    // The small addend keeps black from dividing by zero.
    const float lightness = (glm::dot(colour, kLuma) + 0.01f) / (glm::dot(turned, kLuma) + 0.01f);
    // The colour is already multiplied by its alpha, so no channel may exceed that alpha.
    return glm::min(turned * std::sqrt(lightness), alpha);
}

// From a figure's units to picture pixels about the prop's centre.
glm::mat2 poseOf(const Prop& prop)
{
    const vec2 across = vec2(std::cos(prop.tilt), std::sin(prop.tilt)) * prop.size;
    // The columns are where the figure's x and y units end up. Mirroring turns only the first one
    // round, so the figure flips sideways but keeps its tilt. Untilted at size 100, the point
    // (0.5, 0) lies 50 pixels to the right, or to the left when mirrored.
    return {prop.mirrored ? -across : across, vec2(-across.y, across.x)};
}

struct Extent {
    vec2 low;
    vec2 high;
};

Extent extentOf(const Prop& prop)
{
    const glm::mat2 pose = poseOf(prop);
    // Starting from the centre keeps it within the box, even for an outline that lies to one side.
    Extent extent = {prop.centre, prop.centre};
    for (const vec2 edge : prop.figure->outline) {
        const vec2 point = prop.centre + pose * edge;
        extent = {glm::min(extent.low, point), glm::max(extent.high, point)};
    }
    return extent;
}

} // namespace

// Calls shade with the centre of each grid cell in the area and a reference to its colour. The
// area is in picture pixels and is clipped to the canvas. With the canvas at x 100 and a stride of
// 4, an area from 110 to 130 covers columns 2 to 6, and column 2 has its centre at 110.
void Canvas::forEachPoint(const Rect& area, const auto& shade)
{
    const int firstColumn = std::max(0, (area.x - m_Area.x) / m_Stride);
    const int firstRow = std::max(0, (area.y - m_Area.y) / m_Stride);
    const int endColumn = std::min(m_Columns, (area.x + area.width - m_Area.x) / m_Stride);
    const int endRow = std::min(m_Rows, (area.y + area.height - m_Area.y) / m_Stride);
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            const vec2 point = vec2(m_Area.x, m_Area.y) + (vec2(column, row) + 0.5f) * static_cast<float>(m_Stride);
            shade(point, m_Colours[row * m_Columns + column]);
        }
    }
}

// The divisions drop a remainder, so a strip narrower than the stride at the right or bottom is
// not represented.
Canvas::Canvas(const Backdrop& backdrop, const Rect& area, int stride)
    : m_Area(area), m_Stride(stride), m_Columns(area.width / stride), m_Rows(area.height / stride),
      m_Colours(m_Columns * m_Rows)
{
    // A coarse canvas takes one sample per point, which is quicker; only the full-size picture
    // needs the wider sampling.
    const float reduction = stride == 1 ? backdrop.reduction : 1;
    forEachPoint(area, [&](vec2 point, vec3& colour) {
        const vec3 photo = sampleReduced(*backdrop.photo, backdrop.toPhoto(point), reduction);
        // Brightens the middle tones but leaves black at 0 and white at 1: at an exposure of 2,
        // 0.5 becomes 1 / 1.5 = 0.67.
        colour = photo * backdrop.exposure / (1.f + photo * (backdrop.exposure - 1.f));
    });
}

// Paint touches nothing outside this rectangle, so it must hold all that a prop draws. Below the
// figure that includes the ground shadow, which ends 6 pixels under the box.
Rect Canvas::reachOf(const Prop& prop)
{
    const Extent extent = extentOf(prop);
    const glm::ivec2 corner = glm::floor(extent.low + kShadowOffset);
    const glm::ivec2 size = glm::ceil(extent.high - extent.low);
    return Rect{corner.x, corner.y, size.x, size.y}.grown(kShadowReach);
}

Rect Canvas::reachOf(const Difference& difference)
{
    // A tint's area stands for the whole difference. Otherwise at least one side must have a prop;
    // a missing side borrows the other's, so the union is just that one's reach.
    if (difference.tint)
        return difference.tint->area;
    const Rect left = reachOf(difference.left ? *difference.left : *difference.right);
    return left.joined(reachOf(difference.right ? *difference.right : *difference.left));
}

void Canvas::paint(const Prop& prop)
{
    const Figure& figure = *prop.figure;
    // Leads from an offset in the picture back to pixels of the figure's image: the inverse pose
    // gives figure units, which are then scaled.
    const glm::mat2 toFigure = glm::inverse(poseOf(prop)) * figure.pixelsPerUnit;
    const glm::mat3 hue = hueRotation(prop.hueTurn);
    // How many figure pixels fall on one picture pixel: 200 per unit at a size of 50 gives 4.
    const float reduction = m_Stride == 1 ? figure.pixelsPerUnit / prop.size : 1;

    const Extent extent = extentOf(prop);
    // A flat ellipse at the foot, slightly wider than the figure. Standing props darken the ground
    // fully in its inner 0.3 and fade out towards its rim.
    const vec2 footRadius = {(extent.high.x - extent.low.x) / 2 + 2, 9};
    const vec2 foot = {(extent.low.x + extent.high.x) / 2 + kShadowOffset.x, extent.high.y - 3};

    forEachPoint(reachOf(prop), [&](vec2 point, vec3& colour) {
        if (prop.standing)
            colour *= 1 - kGroundShadowStrength * (1 - glm::smoothstep(0.3f, 1.f, length((point - foot) / footRadius)));

        const vec2 offset = point - prop.centre;
        // Reads the shadow image at the point moved back by the offset, which shifts the shadow
        // right and down. A zero also skips the ink, so the shadow image must spread far enough to
        // lie under all of the figure.
        const float shadow = sample(figure.shadow, figure.centre + toFigure * (offset - kShadowOffset)).a;
        if (shadow == 0)
            return;
        const vec4 ink = sampleReduced(figure.colours, figure.centre + toFigure * offset, reduction);
        // The shadow darkens the background by up to 55 percent, and the ink covers what is left.
        // The ink is added without weighting, as its colour already includes its alpha.
        colour = colour * (1 - kShadowStrength * shadow) * (1 - ink.a) + recoloured(ink, hue, ink.a);
    });
}

void Canvas::paint(const Tint& tint)
{
    const glm::mat3 hue = hueRotation(tint.hueTurn);
    forEachPoint(tint.area, [&](vec2 point, vec3& colour) {
        // Weights between 0 and 1 blend old and new colours, which softens the edge of the tint. A
        // landmark piece brings its own way of repainting, and the hue turn is then not used.
        if (const float share = tint.mask->weightAt(point); share > 0) {
            const vec3 changed =
                tint.landmarkPiece ? tint.landmarkPiece->repainted(colour, tint.paint) : recoloured(colour, hue, 1);
            colour = glm::mix(colour, changed, share);
        }
    });
}

// Marks the pixels whose colour suits a piece within the ellipse that fills the bounds. A sure
// pixel passes all three limits, a likely one passes looser limits. Whether a likely pixel touches
// a sure one is not tested in this method. The point is computed without the stride, so the canvas
// must have a stride of 1.
Mask Canvas::selection(const Piece& piece, const Rect& bounds) const
{
    // What is a little less like the piece still belongs to it where it touches it: curls, rims and highlights.
    constexpr float kLikelyHue = 1.3f;
    constexpr float kLikelyDarker = 0.12f;
    constexpr float kLeastLikelySaturation = 0.15f;

    Mask mask(m_Area);
    const vec2 radius = vec2(bounds.width, bounds.height) / 2.f;
    const vec2 centre = vec2(bounds.x, bounds.y) + radius;
    for (int row = 0; row < m_Rows; ++row) {
        for (int column = 0; column < m_Columns; ++column) {
            const vec3 colour = m_Colours[row * m_Columns + column];
            const vec2 point = vec2(m_Area.x + column, m_Area.y + row) + 0.5f;
            // The remainder measures the short way round the circle: hues 350 and 10 are 20
            // degrees apart. Dividing by the spread makes 1 the limit.
            const float hueGap = std::abs(std::remainder(hueOf(colour) - piece.hue, 360.f)) / piece.hueSpread;
            const float brightness = std::max({colour.r, colour.g, colour.b});
            const float saturation = 1 - std::min({colour.r, colour.g, colour.b}) / std::max(brightness, 0.01f);
            const bool inside = glm::length((point - centre) / radius) < 1;
            const bool sure = hueGap < 1 && brightness > piece.leastBrightness && saturation > piece.leastSaturation;
            // A least saturation of 0.5 is relaxed to 0.3, but never below 0.15, where a hue means
            // little.
            const bool likely = hueGap < kLikelyHue && brightness > piece.leastBrightness - kLikelyDarker &&
                                saturation > std::max(kLeastLikelySaturation, 0.6f * piece.leastSaturation);
            mask.at(m_Area.x + column, m_Area.y + row) = !inside ? 0 : sure ? Mask::kSure : likely ? Mask::kLikely : 0;
        }
    }
    return mask;
}

// The left side keeps the photo's colours; a tint appears on the right only. A prop that one side
// lacks is simply not painted there.
void Canvas::paint(const Difference& difference, Side side)
{
    if (side == Side::Right && difference.tint)
        paint(*difference.tint);
    if (const std::optional<Prop>& prop = side == Side::Left ? difference.left : difference.right)
        paint(*prop);
}

void Canvas::paint(const Scene& scene, Side side)
{
    // Differences come first, so ordinary props can lie over them. What does not touch this canvas
    // is skipped, by its frame or its reach, so a difference must not paint outside its frame.
    for (const Difference& difference : scene.differences) {
        if (difference.frame.overlaps(m_Area))
            paint(difference, side);
    }
    for (const Prop& prop : scene.props) {
        if (reachOf(prop).overlaps(m_Area))
            paint(prop);
    }
}

int Canvas::visibleChange(const Canvas& other) const
{
    int points = 0;
    for (std::size_t i = 0; i < m_Colours.size(); ++i)
        points += plainlyDiffer(m_Colours[i], other.m_Colours[i]);
    // Each point stands for a whole cell: 5 changed points at a stride of 4 count as 80 pixels.
    return points * m_Stride * m_Stride;
}

// Tells how far inside the bounds the outermost plain change lies. With bounds from x 100, a
// change at 103 gives at most 3. The result is 0 for a change at the edge, negative for one
// outside, and the longer side of the bounds when nothing changed.
int Canvas::depthOfChange(const Canvas& other, const Rect& bounds) const
{
    int depth = std::max(bounds.width, bounds.height);
    for (int row = 0; row < m_Rows; ++row) {
        for (int column = 0; column < m_Columns; ++column) {
            const std::size_t i = row * m_Columns + column;
            if (!plainlyDiffer(m_Colours[i], other.m_Colours[i]))
                continue;
            const int x = m_Area.x + column * m_Stride - bounds.x;
            const int y = m_Area.y + row * m_Stride - bounds.y;
            depth = std::min({depth, x, y, bounds.width - 1 - x, bounds.height - 1 - y});
        }
    }
    return depth;
}

// Estimates how many changed pixels also have a colour that is rare in the background. Each
// changed point is compared with 19 background colours; it counts when at most 3 look alike, so a
// green thing among leaves scores low even though it covers other pixels.
int Canvas::standingOutFrom(const Canvas& background) const
{
    constexpr std::size_t kProbes = 19;
    constexpr int kMostAlike = 3;

    const std::vector<vec3>& behind = background.m_Colours;
    int points = 0;
    for (std::size_t i = 0; i < m_Colours.size(); ++i) {
        if (!plainlyDiffer(m_Colours[i], behind[i]))
            continue;
        int alike = 0;
        // The probes are spread evenly over the grid in row order: with 1900 points they fall on
        // 0, 100, 200 and so on.
        for (std::size_t probe = 0; probe < kProbes; ++probe)
            alike += !plainlyDiffer(m_Colours[i], behind[probe * behind.size() / kProbes]);
        points += alike <= kMostAlike;
    }
    return points * m_Stride * m_Stride;
}

Image Canvas::image() const
{
    Image image(m_Columns, m_Rows);
    for (int row = 0; row < m_Rows; ++row) {
        for (int column = 0; column < m_Columns; ++column) {
            // Adding a half rounds to the nearest level: 0.5 becomes 128, and 1 becomes 255.5,
            // which is cut to 255. Colours must lie between 0 and 1 to fit a byte.
            const glm::vec<3, std::uint8_t> level(m_Colours[row * m_Columns + column] * 255.f + 0.5f);
            image.at(column, row) = {level.r, level.g, level.b, 255};
        }
    }
    return image;
}

} // namespace content
