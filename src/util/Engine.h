#pragma once

#include "engine/core/Object.h"

// The game speaks the engine's names as its own; each file still includes the engine headers that it uses.
namespace velmora {

using namespace engine;

} // namespace velmora
