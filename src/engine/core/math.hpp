#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace nw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// As an artist picks it: sRGB, with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color grey(float level) { return {level, level, level, 1}; }
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec4 rgba() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

/// (x, y) is the corner with the least coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 centre() const { return min() + size() / 2.0F; }
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;  ///< Of length 1.

    Vec3 at(float distance) const { return origin + direction * distance; }
};

inline float clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

/// Interpolations hold `t` to 0..1, and reach their end exactly.
inline float mix(float from, float to, float t) { return std::lerp(from, to, clamp01(t)); }
inline Vec2 mix(Vec2 from, Vec2 to, float t) { return glm::mix(from, to, clamp01(t)); }
inline Vec3 mix(Vec3 from, Vec3 to, float t) { return glm::mix(from, to, clamp01(t)); }
Color mix(Color from, Color to, float t);
/// Along the shorter arc, at an even rate.
Quat mix(Quat from, Quat to, float t);
float smooth_step(float from, float to, float t);

float move_towards(float from, float to, float max_step);
Vec3 move_towards(Vec3 from, Vec3 to, float max_step);
Quat rotate_towards(Quat from, Quat to, float max_degrees);

/// A critically damped spring that takes about `smooth_time` to arrive; the caller keeps `velocity`.
float smooth_damp(float from, float to, float& velocity, float smooth_time, float delta);
Vec3 smooth_damp(Vec3 from, Vec3 to, Vec3& velocity, float smooth_time, float delta);

/// Wraps into 0..length.
float repeat(float value, float length);
/// Rises from 0 to `length`, falls back, and so on.
float ping_pong(float value, float length);
/// The shortest turn between two angles, -180..180.
float angle_delta(float from, float to);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 normalized(Vec2 vector);
Vec3 normalized(Vec3 vector);
float angle_between(Vec3 a, Vec3 b);
float angle_between(Quat a, Quat b);

Quat turn_about(Vec3 axis, float degrees);
/// Turns about z, then x, then y.
Quat from_euler(Vec3 degrees);
/// Each angle is in 0..360.
Vec3 to_euler(Quat rotation);
/// The rotation whose forward is `direction`; no rotation for a zero direction.
Quat look_rotation(Vec3 direction, Vec3 up = kUp);

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace nw
