#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {

// A way to turn a texture into pixels. A fragment source declares and reads `varying vec2 v_uv`,
// `varying vec4 v_color` and `uniform sampler2D u_texture`, all premultiplied; the engine adds the precision.
class Shader : public Object {
public:
    enum Attribute { kPositionAttribute, kColorAttribute, kUvAttribute };

    // Null, and the compiler's words in the log, for a source that does not build.
    static Shader* create(const std::string& fragmentSource) { return make<Shader>(fragmentSource); }
    bool init(const std::string& fragmentSource);
    ~Shader() override;

    static Shader* standard();
    static Shader* greyScale();
    // Drops the pixels whose alpha is not above the uniform "u_threshold".
    static Shader* alphaTest();

    void setUniform(const char* name, float value);
    // Sets a vec3, each channel from 0 to 1.
    void setUniform(const char* name, Rgb color);

    unsigned handle() const { return m_Program; }

private:
    int prepareUniform(const char* name);

    unsigned m_Program = 0;
};

} // namespace engine
