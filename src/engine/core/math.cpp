/*
 * Does the arithmetic on numbers, vectors, colours and rotations, and keeps no state: a spring's
 * velocity stays with the caller. Two private templates hold what the overloads share, one making
 * unit vectors and one stepping the spring. `turn_about` builds the rotations that `from_euler`
 * multiplies together, and `to_euler` undoes that product, so a change to the order of axes in one
 * must be made in the other.
 */
#include "engine/core/math.hpp"

#include <glm/gtc/quaternion.hpp>

namespace nw {
namespace {

constexpr float kTiny = 1e-5F;

template <class V>
V unit_or_zero(V vector) {
    const float length = glm::length(vector);
    // A NaN length fails this test too, and so gives zero.
    return length > kTiny ? vector / length : V(0);
}

// Solves the spring exactly over `delta` instead of approximating it, so it stays stable however
// long the frame is.
template <class V>
V damp(V from, V to, V& velocity, float smooth_time, float delta) {
    // The lower bound keeps a zero `smooth_time` from dividing by zero; the spring then arrives
    // practically at once.
    const float omega = 2 / std::max(smooth_time, kTiny);
    const float decay = std::exp(-omega * delta);
    const V offset = from - to;
    const V drift = (velocity + omega * offset) * delta;
    velocity = (velocity - omega * drift) * decay;
    return to + (offset + drift) * decay;
}

}  // namespace

Color mix(Color from, Color to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

Quat mix(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, clamp01(t))); }

float smooth_step(float from, float to, float t) { return mix(from, to, glm::smoothstep(0.0F, 1.0F, t)); }

float move_towards(float from, float to, float max_step) {
    return std::abs(to - from) <= max_step ? to : from + (to > from ? max_step : -max_step);
}

Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
    const float distance = glm::distance(from, to);
    // With 10 to go and a step of 4, this covers 0.4 of the way. A negative step leads away from
    // `to`, and only then does the test for zero matter.
    return distance <= max_step || distance == 0 ? to : from + (to - from) * (max_step / distance);
}

Quat rotate_towards(Quat from, Quat to, float max_degrees) {
    const float angle = angle_between(from, to);
    return angle <= max_degrees || angle == 0 ? to : mix(from, to, max_degrees / angle);
}

float smooth_damp(float from, float to, float& velocity, float smooth_time, float delta) {
    return damp(from, to, velocity, smooth_time, delta);
}

Vec3 smooth_damp(Vec3 from, Vec3 to, Vec3& velocity, float smooth_time, float delta) {
    return damp(from, to, velocity, smooth_time, delta);
}

float repeat(float value, float length) {
    // Rounds down, not towards zero, so -1 in a length of 3 gives 2. The clamp catches rounding at
    // either end.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0F, length) : 0;
}

// For length 3, a value of 4 gives 3 - |4 - 3| = 2, on the way down.
float ping_pong(float value, float length) { return length - std::abs(repeat(value, 2 * length) - length); }

float angle_delta(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. A half turn is 180, never
    // -180.
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vec2 normalized(Vec2 vector) { return unit_or_zero(vector); }
Vec3 normalized(Vec3 vector) { return unit_or_zero(vector); }

// Needs no unit vectors, and stays accurate near 0 and 180, where an arc cosine does not.
float angle_between(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

// A quaternion and its negative are the same rotation, hence the absolute value. Rounding can lift
// the product above 1, where `acos` gives NaN.
float angle_between(Quat a, Quat b) { return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0F))); }

Quat turn_about(Vec3 axis, float degrees) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat from_euler(Vec3 degrees) {
    return turn_about(kUp, degrees.y) * turn_about(kRight, degrees.x) * turn_about(kForward, degrees.z);
}

Vec3 to_euler(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    Vec3 angles{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4F) {
        angles.y = std::atan2(forward.x, forward.z);
        angles.z = std::atan2(right.y, (rotation * kUp).y);
    } else {
        angles.y = std::atan2(-right.z, right.x);  // Looking straight up or down, y and z are one axis.
    }
    // -90 becomes 270, but a rounding error just below zero becomes 0 instead of almost 360.
    const auto positive = [](float angle) { return angle < -1e-4F ? angle + 360 : std::max(angle, 0.0F); };
    angles = glm::degrees(angles);
    return {positive(angles.x), positive(angles.y), positive(angles.z)};
}

Quat look_rotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = normalized(direction);
    if (forward == Vec3(0)) return kNoRotation;
    Vec3 right = normalized(glm::cross(up, forward));
    // `up` lies along the direction, so another axis stands in, chosen so that it cannot be
    // parallel as well.
    if (right == Vec3(0)) right = normalized(glm::cross(forward, std::abs(forward.z) < 0.9F ? kForward : kUp));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
    // The columns are the object's own axes, scaled: scale acts first, then rotation, then
    // position.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace nw
