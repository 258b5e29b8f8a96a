#pragma once

#include "content/tool/stages/Figure.h"
#include "content/tool/stages/LandmarkArt.h"
#include "content/tool/stages/Scenery.h"

// The small things of the landmark sheet as figures: boats, street lamps, the city's trees, flags and people.
namespace content {

// They stand at code points of the private-use area, so that a theme lists them beside emoji.
std::map<char32_t, Figure> drawSheetFigures(const LandmarkArt& art);

// The sheet's small things that suit a city whose trees are of the kind named, with a few sights of any city.
struct LandmarkThings {
    std::u32string air;
    std::u32string ground;
    std::u32string water;

    Theme theme() const;
};
LandmarkThings landmarkThings(const std::string& tree);

} // namespace content
