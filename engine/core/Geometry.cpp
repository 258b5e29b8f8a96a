/*
 * Computes overlaps of rectangles and maps, inverts and chains affine transforms.
 */
#include "engine/core/Geometry.h"

#include <glm/common.hpp>

#include <algorithm>
#include <limits>

namespace engine {

Rect Rect::intersection(const Rect& other) const
{
    const float left = std::max(x, other.x);
    const float low = std::max(y, other.y);
    // Rectangles that do not meet would give a negative extent; it becomes 0, which isEmpty()
    // recognises.
    return {left, low, std::max(0.f, std::min(maxX(), other.maxX()) - left),
            std::max(0.f, std::min(maxY(), other.maxY()) - low)};
}

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // An axis that points left or down moves the low corner. A quarter turn of a 4 by 2 rectangle
    // at the origin gives across (0, 4) and up (-2, 0), so the corner is (-2, 0) and the extent 2
    // by 4.
    const Vec2 low = apply(rect.origin()) + glm::min(across, 0.f) + glm::min(up, 0.f);
    const Vec2 extent = glm::abs(across) + glm::abs(up);
    return {low.x, low.y, extent.x, extent.y};
}

Transform Transform::inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {{0, 0}, {0, 0}, Vec2(std::numeric_limits<float>::max())};

    Transform result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Here the result's origin is still zero, so apply() uses the inverted axes alone.
    result.origin = -result.apply(origin);
    return result;
}

Transform operator*(const Transform& outer, const Transform& inner)
{
    return {outer.xAxis * inner.xAxis.x + outer.yAxis * inner.xAxis.y,
            outer.xAxis * inner.yAxis.x + outer.yAxis * inner.yAxis.y, outer.apply(inner.origin)};
}

} // namespace engine
