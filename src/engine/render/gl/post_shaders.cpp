/*
 * Holds the GLSL of the full-screen passes: one vertex shader, and a fragment shader for each
 * effect. They work on colours as the scene pass stores them, the square root of the light divided
 * by the scene's range, and only the film shader turns these back into light.
 */
#include "engine/render/gl/post_shaders.hpp"

namespace nw::gl {

// Needs no vertex buffer. Vertices 0, 1 and 2 get `v_uv` (0, 0), (2, 0) and (0, 2), so they land
// at (-1, -1), (3, -1) and (-1, 3), and the part inside the target has `v_uv` from 0 to 1.
const std::string_view kScreenVertexShader = R"(
out vec2 v_uv;

void main() {
    v_uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(v_uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

const std::string_view kCopyShader = R"(
in vec2 v_uv;
uniform sampler2D u_source;
out vec4 o_color;

void main() { o_color = texture(u_source, v_uv); }
)";

// Bands whose noise reaches 0.72 are torn sideways by up to 0.07 of the width at full strength,
// and red is read further along than green and blue. Each term scales with `u_strength`, so at 0
// the source comes through unchanged.
const std::string_view kGlitchShader = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform float u_strength;
uniform float u_seed;
out vec4 o_color;

float noise(float x) {
    x = fract(x * 0.1031 + u_seed);
    x *= x + 33.33;
    return fract(x * (x + x));
}

void main() {
    float band = noise(floor(v_uv.y * 18.0 + u_seed * 7.0));
    float line = noise(floor(v_uv.y * 240.0));
    float torn = step(0.72, band);
    vec2 uv = v_uv + vec2(torn * (band - 0.86) * 0.5 + (line - 0.5) * 0.006, 0.0) * u_strength;
    vec3 color = texture(u_source, uv).rgb;
    color.r = texture(u_source, uv + vec2((0.004 + 0.016 * torn) * u_strength, 0.0)).r;
    o_color = vec4(color * (1.0 - 0.25 * line * u_strength) + step(0.985, line) * 0.08 * u_strength, 1.0);
}
)";

// The cut is soft. With a threshold of 0.5, a block whose brightest channel is 0.3 or less turns
// black, one at 0.5 keeps half and one at 0.7 or more keeps all.
const std::string_view kBrightSpotsShader = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_step;
uniform float u_threshold;
out vec4 o_color;

void main() {
    vec2 across = vec2(u_step.x, -u_step.y);
    vec3 color = 0.25 * (texture(u_source, v_uv + u_step).rgb + texture(u_source, v_uv - u_step).rgb +
                         texture(u_source, v_uv + across).rgb + texture(u_source, v_uv - across).rgb);
    float brightest = max(color.r, max(color.g, color.b));
    o_color = vec4(color * smoothstep(u_threshold * 0.6, u_threshold * 1.4, brightest), 1.0);
}
)";

// Blurs along `u_step` only, so it takes two passes. The weights add up to 1 (0.16 + 2 * (0.24 +
// 0.13 + 0.05)), which keeps the brightness. The offsets fall between texels, so a linear sampler
// mixes two texels for each read.
const std::string_view kBlurShader = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_step;
out vec4 o_color;

vec4 both_sides(float texels) {
    return texture(u_source, v_uv + u_step * texels) + texture(u_source, v_uv - u_step * texels);
}

void main() {
    o_color = texture(u_source, v_uv) * 0.16 + both_sides(1.44) * 0.24 + both_sides(3.36) * 0.13 + both_sides(5.3) * 0.05;
}
)";

// Smoothing and bloom come before the squaring that restores light. The vignette's `outward` is 0
// at the centre, 0.5 at the middle of an edge and 1 in a corner, where the picture is dimmed by
// the full `u_look.z`.
const std::string_view kFilmShader = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform sampler2D u_bloom_map;
uniform vec2 u_texel;
uniform vec4 u_look;  // Exposure, saturation, vignette, grain.
uniform float u_bloom;
uniform vec2 u_seed;
out vec4 o_color;

const vec3 kLuma = vec3(0.3, 0.59, 0.11);

// Finds the edge from the pixel's corners and blurs along it. Where there is little contrast, it stays put.
vec3 smoothed() {
    vec2 corner = u_texel * 0.5;
    float rising = texture(u_source, v_uv + corner).g - texture(u_source, v_uv - corner).g;
    corner.y = -corner.y;
    float falling = texture(u_source, v_uv + corner).g - texture(u_source, v_uv - corner).g;
    vec2 along = vec2(falling - rising, falling + rising);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.03), -2.0, 2.0) * u_texel * 0.4;
    return 0.5 * (texture(u_source, v_uv + along).rgb + texture(u_source, v_uv - along).rgb);
}

// From linear light to the display, with a toe that keeps some shape in the dark and a long shoulder.
vec3 film_curve(vec3 light) { return light * (6.4 * light + 0.75) / (light * (6.2 * light + 2.1) + 0.07); }

float grain() {
    vec3 p = fract((gl_FragCoord.xyx + u_seed.xyx) * 0.1031);
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z) - 0.5;
}

void main() {
#if SMOOTH_EDGES
    vec3 color = smoothed();
#else
    vec3 color = texture(u_source, v_uv).rgb;
#endif
#if BLOOM
    color += texture(u_bloom_map, v_uv).rgb * u_bloom;
#endif
    color = film_curve(color * color * (SCENE_RANGE * SCENE_RANGE * u_look.x));
    float luma = dot(color, kLuma);
    color = mix(vec3(luma), color, u_look.y);

    vec2 from_centre = v_uv - 0.5;
    float outward = 2.0 * dot(from_centre, from_centre);
    color *= 1.0 - u_look.z * outward * (1.5 - 0.5 * outward);
    o_color = vec4(color + grain() * u_look.w * (0.45 + luma), 1.0);
}
)";

}  // namespace nw::gl
