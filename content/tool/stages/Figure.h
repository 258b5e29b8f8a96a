#pragma once

#include "content/tool/Image.h"

#include <glm/vec2.hpp>

#include <map>

namespace content {

// An illustrated object, read from the emoji font. Points are measured from the centre of its drawing, in units of
// its size, so that figures of one size look about equally big whatever their shape.
struct Figure {
    // Unlike other images, this one is premultiplied, so that it can be interpolated.
    Image colours;
    // The blurred silhouette, in the alpha channel.
    Image shadow;
    glm::vec2 centre{};
    float pixelsPerUnit = 1;
    // Points round the drawing's edge.
    std::vector<glm::vec2> outline;
    char32_t character = 0;
    // The share of its ink that its mirror image moves: 0 for a symmetric drawing, upright or leaning.
    float asymmetry = 0;

    // From a drawing with straight alpha and a clear edge.
    static Figure fromPicture(const Image& picture);
    static std::map<char32_t, Figure> load(const std::string& fontFile, std::u32string_view characters);
};

} // namespace content
