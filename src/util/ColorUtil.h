#pragma once

#include "engine/core/Color.h"
#include "util/Engine.h"

#include <string>

namespace velmora {

// Makes the engine's colours from hexadecimal numbers and texts.
class ColorUtil {
public:
    // From "ff8000". An empty text is white; one that does not begin with a hex digit is black.
    static Rgb getHexStrToColor(const std::string& hex);

    static constexpr Rgb getHexToColor3B(unsigned long rgb)
    {
        return {channel(rgb >> 16), channel(rgb >> 8), channel(rgb)};
    }
    static constexpr Rgba getHexToColor4B(unsigned long rgba) { return {getHexToColor3B(rgba >> 8), channel(rgba)}; }
    // Always opaque: the low byte is not read.
    static FloatColor getHexToColor4F(unsigned long rgba);

    // Both darken by a factor from 0 to 1.
    static Rgb getGrayScale(Rgb color, float factor);
    static Rgb getColorTo(unsigned long rgb, float factor);

private:
    static constexpr std::uint8_t channel(unsigned long bits) { return static_cast<std::uint8_t>(bits); }
};

} // namespace velmora
