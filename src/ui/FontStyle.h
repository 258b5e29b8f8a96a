#pragma once

#include "engine/core/Color.h"
#include "util/Engine.h"

#include <string>

namespace velmora {

// One entry of the font-style table; as it stands, the style for a name that the table lacks.
struct FontStyle {
    int fontSize = 30;
    std::string fontName = "Berlin Sans FB Demi";
    Rgb fontColor{95, 43, 17};
    Rgb strokeColor = kBlack;
    float strokeSize = 0;
    Rgb shadowColor = kWhite;
    float shadowDistance = 0;
    float shadowSize = 0;
    float shadowOpacity = 0;
    bool bold = false;
};

} // namespace velmora
