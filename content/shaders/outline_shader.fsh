// Draws a picture over an outline of its own shape. Colours are premultiplied.

varying vec2 v_uv;
varying vec4 v_color;

uniform sampler2D u_texture;
uniform vec3 u_outlineColor;
uniform float u_radius;    // the outline's width, in texture coordinates
uniform float u_threshold; // how fast it turns solid: 1 is soft, more is crisper

const int kSamples = 8;
const float kTurn = 6.2831853;

void main()
{
    float around = 0.0;
    for (int i = 0; i < kSamples; ++i) {
        float angle = kTurn * float(i) / float(kSamples);
        around += texture2D(u_texture, v_uv + u_radius * vec2(cos(angle), sin(angle))).a;
    }

    vec4 outline = vec4(u_outlineColor, 1.0) * min(around * u_threshold, 1.0) * v_color.a;
    vec4 picture = texture2D(u_texture, v_uv) * v_color;
    gl_FragColor = picture + outline * (1.0 - picture.a);
}
