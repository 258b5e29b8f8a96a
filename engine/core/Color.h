#pragma once

#include <cstdint>

namespace engine {

// A colour without alpha.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Rgb&) const = default;
};

// A colour with alpha.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Rgba() = default;
    constexpr Rgba(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha)
    {
    }
    constexpr Rgba(Rgb rgb, std::uint8_t alpha = 255) : Rgba(rgb.r, rgb.g, rgb.b, alpha) {}

    bool operator==(const Rgba&) const = default;
};

// A colour with channels from 0 to 1.
struct FloatColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

// Tints one colour with another, channel by channel.
constexpr Rgba operator*(Rgba left, Rgba right)
{
    const auto product = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {product(left.r, right.r), product(left.g, right.g), product(left.b, right.b), product(left.a, right.a)};
}

constexpr Rgba premultiplied(Rgba color)
{
    return color * Rgba(color.a, color.a, color.a, 255);
}

} // namespace engine
