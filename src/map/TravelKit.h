#pragma once

#include "ui/CustomCheckBox.h"
#include "ui/Kit.h"

// The pieces that the popups about cities and landmarks share.
namespace velmora::kit {

Sprite* cityPicture(int episode);
std::string cityName(int episode);

Sprite* landmarkPicture(int landmark, float scale = 1);
// In the player's language, else in English, else `unnamed`.
std::string landmarkName(int landmark, const std::string& unnamed = "Landmark");

// A title with the cheering mascot to its left, `gap` away from it and as much above.
TextBox* cheeringTitle(const std::string& code, Size box, int gap);
// Checked at first.
CustomCheckBox* shareCheckBox();
// The yellow button that acknowledges good news.
SpriteButton* cheerButton(Click click);

} // namespace velmora::kit
