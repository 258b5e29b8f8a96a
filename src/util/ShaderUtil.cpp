/*
 * Builds the outline shader from its source file and sets its uniforms; the caller chooses the
 * colour, while radius and threshold are fixed here.
 */
#include "util/ShaderUtil.h"

#include "engine/io/Files.h"

namespace velmora {

Shader* ShaderUtil::getStrokeProgramState(float, Rgb outlineColor, Size, Rgb)
{
    Shader* shader = Shader::create(files::read("shader/outline_shader.fsh").value_or(""));
    if (!shader)
        return nullptr;

    shader->setUniform("u_outlineColor", outlineColor);
    shader->setUniform("u_radius", 0.01f);
    shader->setUniform("u_threshold", 2.f);
    return shader;
}

} // namespace velmora
