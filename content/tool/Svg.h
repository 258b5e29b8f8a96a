#pragma once

#include "content/tool/Image.h"

#include <string>

// SVG drawings turned into pixels by librsvg.
namespace content {

// Renders a drawing at its own size, times `scale`. It may refer to the files beside it.
Image renderSvgFile(const std::string& path, double scale = 1);

Image renderSvgText(const std::string& svg);

} // namespace content
