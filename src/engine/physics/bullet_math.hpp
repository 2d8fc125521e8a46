#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.hpp"

/// Rigid-body mechanics are the same in a mirror, so the game's left-handed numbers pass through unchanged.
namespace nw {

inline btVector3 to_bullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion to_bullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform to_bullet(Vec3 position, Quat rotation) {
    return btTransform(to_bullet(rotation), to_bullet(position));
}
inline Vec3 from_bullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat from_bullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace nw
