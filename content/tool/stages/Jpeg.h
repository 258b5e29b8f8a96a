#pragma once

#include "content/tool/Image.h"

#include <optional>

// What the stage maker needs of JPEG beyond Image: blocks that stand alone, and cheap reduced decoding.
namespace content::jpeg {

constexpr int kBlockSide = 8;

// Keeps colour at full resolution, so each block decodes from its own pixels alone: two pictures that agree within a
// block still agree there after compression.
std::string encode(const Image& image);

// Given `shorterSide`, reduces the picture as far as it can without going below it.
Image decode(const std::string& bytes, std::optional<int> shorterSide = {});

} // namespace content::jpeg
