#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a frame sheet (.plist) says: its picture, and where each named frame lies in it.
struct FrameSheet {
    std::string textureName;            // relative to the sheet's folder; empty when the sheet names none
    std::map<std::string, Rect> frames; // in pixels from the picture's top left

    // Nothing for a text that is no frame sheet, or whose picture lies outside the sheet's folder.
    static std::optional<FrameSheet> parse(std::string_view xml);
};

} // namespace engine
