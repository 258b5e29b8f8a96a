#pragma once

#include "engine/core/Geometry.h"
#include "engine/gfx/Shader.h"
#include "util/Engine.h"

namespace velmora {

// The game's own shaders.
class ShaderUtil {
public:
    // Draws a picture with an outline of that colour; null when the shader cannot be built.
    static Shader* getStrokeProgramState(float, Rgb outlineColor, Size, Rgb);
};

} // namespace velmora
