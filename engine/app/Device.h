#pragma once

#include <string>

// What the engine knows of the device.
namespace engine::device {

// A two-letter code: the one that was set, else that of the user's locale, else "en".
std::string language();
void setLanguage(std::string code);

// A desktop has no motor, and says in a debug line what it would have done.
void vibrate(float seconds);

} // namespace engine::device
