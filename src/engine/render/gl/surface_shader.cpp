/*
 * Builds the GLSL for surfaces: one vertex and one fragment shader, cut to fit by the defines of a
 * SurfaceVariant. The vertex shader moves position, normal and tangent into the shading space and
 * works out the ambient light, which is 30% stronger on surfaces that face straight up and 30%
 * weaker on those that face down. The fragment shader squares the base colour into light, adds up
 * the lights, emission and fog, and stores the square root divided by the scene's range. The film
 * shader reverses that last step, so the two have to change together.
 */
#include "engine/render/gl/surface_shader.hpp"

#include <fmt/format.h>

namespace nw::gl {

// Gives a value to every name that the shaders test with #if, including those that are off, so no
// test meets an undefined name. A flag that is used in the shaders has to be listed here. LIGHTS
// is a count, not a switch: with 2, the shader declares `u_lights[6]` and calls `receive_light`
// twice. It has calls for three lights at most.
std::vector<std::string> SurfaceVariant::defines() const {
    // Taking an int turns a bool into 0 or 1, as the preprocessor needs, so `lit` becomes LIT 1
    // and not LIT true.
    const auto define = [](std::string_view name, int value) { return fmt::format("{} {}", name, value); };
    // DEPTH_ONLY leaves out everything after the discards, so shadows keep the holes of cutouts
    // while no colour is worked out. The last entry is printed with {:f}, which always writes a
    // decimal point: a range of 2 would become 2.000000, a float in GLSL, where a bare 2 would be
    // an integer.
    return {define("DEPTH_ONLY", depth_only),
            define("LIT", lit),
            define("KEY_LIGHT", key_light),
            define("LIGHTS", lights),
            define("LIGHTMAP", lightmap),
            define("DETAIL_MAP", detail_map),
            define("GRAIN", grain),
            define("EMISSION_MAP", emission_map),
            define("CUTOUT", cutout),
            define("TRANSPARENT", transparent),
            define("VERTEX_TINT", vertex_tint),
            define("ANIMATED", animated),
            fmt::format("SCENE_RANGE {:f}", kSceneRange)};
}

// Surfaces are shaded in the key light's space, where its direction, cone and shadow come almost for free.
// The linker drops whatever a variant's fragment shader does not read.
const std::string_view kSurfaceVertexShader = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_tangent;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in vec2 a_lightmap_uv;
layout(location = 5) in vec4 a_color;

uniform mat4 u_to_clip;
uniform mat4 u_to_shading;
uniform mat3 u_normal_to_shading;
uniform vec4 u_uv_transform;
uniform vec3 u_up;
uniform vec3 u_ambient;

out vec3 v_position;
out vec3 v_normal;
out vec4 v_tangent;
out vec2 v_uv;
out vec2 v_lightmap_uv;
out vec3 v_light;
out vec4 v_tint;

void main() {
    gl_Position = u_to_clip * vec4(a_position, 1.0);
    v_position = (u_to_shading * vec4(a_position, 1.0)).xyz;
    v_normal = normalize(u_normal_to_shading * a_normal);
    v_tangent = vec4(normalize(mat3(u_to_shading) * a_tangent.xyz), a_tangent.w);
    v_uv = a_uv * u_uv_transform.xy + u_uv_transform.zw;
    v_lightmap_uv = a_lightmap_uv;
    v_light = u_ambient * (1.0 + 0.3 * dot(v_normal, u_up));
#if !VERTEX_TINT && !LIGHTMAP
    v_light += a_color.rgb;
#endif
    v_tint = a_color;
}
)";

// Discards come first, before the costly lighting. `reach` is the squared distance over the
// squared range, so light fades to exactly 0 at the range. In the key light's cone, `inside` is 1
// on the axis and 0 at the edge: an outer cosine of 0.8 gives a factor of 5, and a point at cosine
// 0.9 gets 1 - 0.1 * 5 = 0.5. For fog, a density of 0.1 at distance 10 makes `haze` 1, so 1 / (1 +
// 1 + 1), a third of the surface's colour, remains. Transparent output is multiplied by alpha,
// which the pass's blend function expects.
const std::string_view kSurfaceFragmentShader = R"(
in vec3 v_position;
in vec3 v_normal;
in vec4 v_tangent;
in vec2 v_uv;
in vec2 v_lightmap_uv;
in vec3 v_light;
in vec4 v_tint;

uniform sampler2D u_color_map;
uniform sampler2D u_detail_map;
uniform sampler2D u_lightmap;
uniform sampler2D u_emission_map;
uniform sampler2DShadow u_shadow_map;

uniform vec4 u_color;
uniform vec2 u_grain_scale;  // Grains to one repeat of the colour map.
uniform vec3 u_emission;
uniform float u_cutoff;
uniform float u_covers;     // 0 for what is added to the picture.
uniform vec3 u_finish;      // Roughness, metal, normal scale.
uniform vec3 u_animation;   // Uncovered share, ripple height, time.
uniform vec3 u_eye;
uniform vec4 u_fog;         // Colour, density squared.
uniform vec4 u_key_color;   // Colour, 1 / range squared.
uniform vec2 u_key_cone;    // 1 / (1 - cosine) of the outer and of the inner angle.
uniform vec3 u_key_shadow;  // Scale of x and y; a and b of the depth a + b / z.
#if LIGHTS > 0
uniform vec4 u_lights[3 * LIGHTS];  // Position, 1 / range squared; colour; the cone as a plane.
#endif

layout(location = 0) out vec4 o_color;

const float kLightmapRange = 4.0;
const float kSharpen = -0.5;
const float kSpill = 0.3;
const float kHaze = 0.01;  // How much of the key light the air scatters back at full fog.
const float kGrainStrength = 0.22;

float saturate(float x) { return clamp(x, 0.0, 1.0); }
float square(float x) { return x * x; }

// A speck of its own brightness for each grain, which shows only where a grain covers two pixels or more and is gone
// before it could shimmer. Made on the spot, which is cheaper here than reading another texture.
float grain(vec2 place) {
    vec2 reach = fwidth(place);
    float shown = saturate(2.0 - 2.0 * max(reach.x, reach.y));
    vec3 mixed = fract(floor(mod(place, 256.0)).xyx * 0.1031);
    mixed += dot(mixed, mixed.yzx + 33.33);
    return 1.0 + (fract((mixed.x + mixed.y) * mixed.z) - 0.5) * kGrainStrength * shown;
}

struct Surface {
    vec3 normal;
    vec3 mirrored;  // The view, reflected.
    float shininess;
    vec3 diffuse;
    vec3 highlight;
};

// Lights a surface. The fall-off and a rational stand-in for the highlight's power share one division.
void receive(inout Surface surface, vec3 color, vec3 toward, float reach, float share) {
    float facing = saturate(dot(surface.normal, toward));
    float aligned = saturate(dot(surface.mirrored, toward));
    float lobe = surface.shininess - surface.shininess * aligned + aligned;
    float spread = 1.0 + 8.0 * reach;
    float inverse = 1.0 / (lobe * spread);
    float amount = share * facing * square(saturate(1.0 - reach)) * inverse * lobe;
    surface.diffuse += color * amount;
    surface.highlight += color * (amount * square(aligned * inverse * spread));
}

// A bright core in a wide, soft spill. It is dimmed close up, where it would burn things out.
void receive_key_light(inout Surface surface) {
    float distance2 = dot(v_position, v_position);
    vec3 toward = v_position * -inversesqrt(distance2);
    vec2 inside = clamp(1.0 - (1.0 + toward.z) * u_key_cone, 0.0, 1.0);
    float core = inside.y * inside.y * (3.0 - 2.0 * inside.y);
    float beam = mix(core, inside.x * inside.x, kSpill) * min(0.42 + 0.14 * distance2, 1.0);
    float nearness = 1.0 / max(v_position.z, 0.001);
    vec3 shadow = vec3(v_position.xy * (nearness * u_key_shadow.x) + 0.5, u_key_shadow.y + u_key_shadow.z * nearness);
    receive(surface, u_key_color.rgb, toward, distance2 * u_key_color.a, beam * texture(u_shadow_map, shadow));
}

// The haze between the eye and the surface catches the key light wherever the surface lies inside its cone. A hand-held
// light is so near the eye that the whole way there is then inside the cone too.
float key_light_in_the_air() {
    vec2 inside = clamp(1.0 - (1.0 - v_position.z * inversesqrt(dot(v_position, v_position))) * u_key_cone, 0.0, 1.0);
    return kHaze * mix(inside.y * inside.y, inside.x, kSpill);
}

void receive_light(inout Surface surface, vec4 place, vec4 color, vec4 cone) {
    vec3 offset = place.xyz - v_position;
    float distance2 = dot(offset, offset);
    vec3 toward = offset * inversesqrt(distance2);
    receive(surface, color.rgb, toward, distance2 * place.w, square(saturate(dot(toward, cone.xyz) + cone.w)));
}

vec3 shade(vec3 albedo, vec2 uv, vec3 from_eye) {
    Surface surface;
    surface.diffuse = v_light;
    surface.highlight = vec3(0.0);
#if LIGHTMAP
    vec3 baked = texture(u_lightmap, v_lightmap_uv).rgb;
    surface.diffuse += baked * baked * kLightmapRange;
#endif

    vec3 normal = v_normal;
    float roughness = u_finish.x;
#if DETAIL_MAP
    vec4 detail = texture(u_detail_map, uv);
    vec2 slope = (detail.xy * 2.0 - 1.0) * u_finish.z;
    normal = normal * (detail.z * 2.0 - 1.0) + v_tangent.xyz * slope.x +
             cross(normal, v_tangent.xyz) * (slope.y * v_tangent.w);
    roughness *= detail.a;
#endif
    surface.normal = normal * (inversesqrt(dot(normal, normal)) * (gl_FrontFacing ? 1.0 : -1.0));
    surface.mirrored = reflect(from_eye, surface.normal);
    float gloss = square(1.0 - roughness);
    surface.shininess = 2.0 + 60.0 * gloss * gloss;

#if KEY_LIGHT
    receive_key_light(surface);
#endif
#if LIGHTS > 0
    receive_light(surface, u_lights[0], u_lights[1], u_lights[2]);
#endif
#if LIGHTS > 1
    receive_light(surface, u_lights[3], u_lights[4], u_lights[5]);
#endif
#if LIGHTS > 2
    receive_light(surface, u_lights[6], u_lights[7], u_lights[8]);
#endif
    // With nothing around it to mirror, metal keeps half of its diffuse colour.
    vec3 reflectance = albedo * (2.0 * u_finish.y) + 0.6 * gloss;
    return albedo * surface.diffuse * (1.0 - 0.5 * u_finish.y) + reflectance * surface.highlight;
}

void main() {
    vec2 uv = v_uv;
#if ANIMATED
    if (fract(uv.y) > u_animation.x) discard;
    uv += sin(uv.yx * 25.0 + u_animation.z * 6.0) * u_animation.y;
#endif
    vec4 base = texture(u_color_map, uv, kSharpen) * u_color;
#if GRAIN
    base.rgb *= grain(uv * u_grain_scale);
#endif
#if VERTEX_TINT
    base *= v_tint;
#endif
#if CUTOUT
    if (base.a < u_cutoff) discard;
#endif

#if !DEPTH_ONLY
    vec3 from_eye = v_position - u_eye;
    float distance2 = dot(from_eye, from_eye);
    vec3 color = base.rgb * base.rgb;
#if LIT
    color = shade(color, uv, from_eye * inversesqrt(distance2));
#endif
#if EMISSION_MAP
    vec3 glow = texture(u_emission_map, uv).rgb;
    color += glow * glow * u_emission;
#else
    color += u_emission;
#endif

    float haze = distance2 * u_fog.a;
    float clear = 1.0 / (1.0 + haze + haze * haze);
    color = mix(u_fog.rgb, color, clear);
#if KEY_LIGHT && LIT
    color += u_key_color.rgb * (key_light_in_the_air() * (1.0 - clear));
#endif
    color = sqrt(color) * (1.0 / SCENE_RANGE);
#if TRANSPARENT
    o_color = vec4(color, u_covers) * saturate(base.a);
#else
    o_color = vec4(color, 1.0);
#endif
#endif
}
)";

}  // namespace nw::gl
