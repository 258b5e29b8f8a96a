#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A picture in memory: premultiplied pixels, top row first.
struct Image {
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    // PNG or JPEG. Nothing for bytes that are neither, are cut short, or claim a side above kMaxSide.
    static std::optional<Image> decode(std::string_view bytes);

    // As `decode`, with a line in the log that says what is wrong with the file.
    static std::optional<Image> load(const std::string& path);

    bool savePng(const std::string& path) const;

    Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace engine
