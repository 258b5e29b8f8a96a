/*
 * Builds GL programs from one shared vertex stage and a fragment source, and makes the built-in
 * ones on first use. Each program gets the same attribute slots, so the renderer can feed one
 * vertex layout to whichever is in use. Setting a uniform draws the waiting quads first, because
 * the value belongs to the program and not to a quad.
 */
#include "engine/gfx/Shader.h"

#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// The renderer hands over vertices that are already in clip space.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_uv;
varying vec2 v_uv;
varying vec4 v_color;
void main()
{
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
})";

// Fragment shaders in OpenGL ES have no default precision for floats, and high precision is
// optional there.
constexpr const char* kPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

// A failed compilation is only logged here; the program then fails to link, and that is what makes
// init return false.
void attachStage(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);

    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[512] = "";
        glGetShaderInfoLog(stage, sizeof reason, nullptr, reason);
        logWarning("a shader does not compile: {}", reason);
    }
    glAttachShader(program, stage);
    // An attached stage is only marked by this, and goes when the program does.
    glDeleteShader(stage);
}

// Builds a shader that lasts for the run; `body` finds the tinted texel in `texel`.
Shader* builtIn(const char* body)
{
    return keepForever(Shader::create(fmt::format(R"(
varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float u_threshold;
void main()
{{
    vec4 texel = texture2D(u_texture, v_uv) * v_color;
    {}
}})",
                                                  body)));
}

} // namespace

bool Shader::init(const std::string& fragmentSource)
{
    m_Program = glCreateProgram();
    attachStage(m_Program, GL_VERTEX_SHADER, kVertexSource);
    attachStage(m_Program, GL_FRAGMENT_SHADER, kPrecision + fragmentSource);
    // Slots take effect at the next link, so they have to be bound before it.
    glBindAttribLocation(m_Program, kPositionAttribute, "a_position");
    glBindAttribLocation(m_Program, kColorAttribute, "a_color");
    glBindAttribLocation(m_Program, kUvAttribute, "a_uv");
    glLinkProgram(m_Program);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &linked);
    if (!linked)
        logWarning("a shader does not link");
    return linked;
}

Shader::~Shader()
{
    glDeleteProgram(m_Program);
}

Shader* Shader::standard()
{
    static Shader* const shader = builtIn("gl_FragColor = texel;");
    return shader;
}

Shader* Shader::greyScale()
{
    // The weights add up to 1, so white stays white, and a weighted sum of premultiplied channels
    // is still premultiplied.
    static Shader* const shader =
        builtIn("gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.2126, 0.7152, 0.0722))), texel.a);");
    return shader;
}

Shader* Shader::alphaTest()
{
    // GL starts uniforms at 0, so until a threshold is set only clear texels are dropped.
    static Shader* const shader = builtIn("if (texel.a <= u_threshold) discard; gl_FragColor = texel;");
    return shader;
}

int Shader::prepareUniform(const char* name)
{
    renderer().flush(); // what is waiting was meant for the old value
    // glUniform calls act on the program in use. A name the program lacks gives location -1, which
    // they silently ignore.
    glUseProgram(m_Program);
    return glGetUniformLocation(m_Program, name);
}

void Shader::setUniform(const char* name, float value)
{
    glUniform1f(prepareUniform(name), value);
}

void Shader::setUniform(const char* name, Rgb color)
{
    glUniform3f(prepareUniform(name), color.r / 255.f, color.g / 255.f, color.b / 255.f);
}

} // namespace engine
