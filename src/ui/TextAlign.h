#pragma once

#include "engine/text/Label.h"
#include "util/Engine.h"

namespace velmora {

// Where a text stands in its box: 3 x (left, centre, right) + (top, middle, bottom).
enum TextAlign : int {
    ALIGN_LEFT_TOP,
    ALIGN_LEFT_MIDDLE,
    ALIGN_LEFT_BOTTOM,
    ALIGN_CENTER_TOP,
    ALIGN_CENTER_MIDDLE,
    ALIGN_CENTER_BOTTOM,
    ALIGN_RIGHT_TOP,
    ALIGN_RIGHT_MIDDLE,
    ALIGN_RIGHT_BOTTOM,
};

// Boxes shrink their text to fit, and never enlarge it.
enum TextOverFlow : int { OVERFLOW_SHRINK = 2 };

constexpr HorizontalAlign horizontalOf(TextAlign align)
{
    return static_cast<HorizontalAlign>(align / 3);
}

} // namespace velmora
