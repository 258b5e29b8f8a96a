#pragma once

#include <glm/ext/vector_float2.hpp>

namespace engine {

// A point or a distance in design units: the origin is bottom left and y points up.
using Vec2 = glm::vec2;

// A width and a height, from whole numbers or fractions alike.
struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h))
    {
    }

    Vec2 extent() const { return {width, height}; }
    bool operator==(const Size&) const = default;
};

// An upright rectangle, given by its corner with the lowest x and y.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    template <class X, class Y, class W, class H>
    constexpr Rect(X left, Y low, W w, H h)
        : x(static_cast<float>(left)), y(static_cast<float>(low)), width(static_cast<float>(w)),
          height(static_cast<float>(h))
    {
    }
    Rect(Vec2 corner, Size size) : Rect(corner.x, corner.y, size.width, size.height) {}

    Vec2 origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    float maxX() const { return x + width; }
    float maxY() const { return y + height; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    // The edges count as inside.
    bool contains(Vec2 point) const { return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY(); }
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// An affine map of the plane: where it puts the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    // The upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    // A map that flattens the plane has no inverse; it gives one that sends every point far away.
    Transform inverse() const;
    bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
    bool operator==(const Transform&) const = default;
};

// The map that applies `inner` first.
Transform operator*(const Transform& outer, const Transform& inner);

} // namespace engine
