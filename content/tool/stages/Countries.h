#pragma once

#include "content/tool/stages/Scenery.h"

#include <span>

// The things of each city's country (its food, transport, animals, crafts and buildings), which most objects of its
// stages are.
namespace content {

// Episodes count from 1, as the cities of the journey do; cities of one country share its theme.
const Theme& countryTheme(int episode);

// Every country's theme once, so that their figures can be loaded.
std::span<const Theme* const> allCountryThemes();

} // namespace content
