#pragma once

#include "content/tool/stages/Dice.h"
#include "content/tool/stages/Scene.h"

namespace content {

// Looks for a colourful thing in the photo with an edge all round it (a flower, a leaf, a cup) that is small enough
// to be a difference. Many crops have none. The caller chooses the new hue.
std::optional<Tint> findDistinctPiece(const Backdrop& backdrop, Dice& dice);

} // namespace content
