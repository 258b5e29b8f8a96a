#pragma once

#include "engine/core/Geometry.h"
#include "engine/gfx/Image.h"

#include <functional>
#include <string>

// Drives the main loop on the held clock, with nothing drawn unless asked for.
namespace frames {

// One frame, once the transfers under way have ended.
void step();
void play(float seconds);
// False when the condition still fails after that much game time.
bool playUntil(const std::function<bool()>& condition, float seconds = 30);

// For tests in which a transfer is meant to be under way while time passes.
void setWaitingForTransfers(bool waiting);

// Draws one frame in so many from now on, as a shown game does; 0, the default, draws none.
void drawEvery(int frames);

// What the screen shows at a point of the design area.
engine::Rgba pixelAt(engine::Vec2 point);

// Writes NAME.png into the folder that VELMORA_SCREENS names. Without one it only draws, which finds missing glyphs.
void screenshot(const std::string& name);

} // namespace frames
