/*
 * Converts packed hex numbers and hex strings to colours and scales colours by a factor.
 */
#include "util/ColorUtil.h"

#include <algorithm>
#include <cstdlib>

namespace velmora {

Rgb ColorUtil::getHexStrToColor(const std::string& hex)
{
    // Only the empty string takes the white fallback; text that does not start with a hex number
    // parses as 0.
    return hex.empty() ? kWhite : getHexToColor3B(std::strtoul(hex.c_str(), nullptr, 16));
}

FloatColor ColorUtil::getHexToColor4F(unsigned long rgba)
{
    const Rgba color = getHexToColor4B(rgba);
    // The alpha decoded from the number is dropped, and the result is opaque.
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1};
}

Rgb ColorUtil::getGrayScale(Rgb color, float factor)
{
    const auto scaled = [factor](float value) {
        // Clamped before the cast, so 200 * 1.5 = 300 becomes 255 instead of overflowing the byte.
        return static_cast<std::uint8_t>(std::clamp(value * factor, 0.0f, 255.0f));
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b)};
}

Rgb ColorUtil::getColorTo(unsigned long rgb, float factor)
{
    return getGrayScale(getHexToColor3B(rgb), factor);
}

} // namespace velmora
