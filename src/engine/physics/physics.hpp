#pragma once

#include <limits>
#include <optional>

#include "engine/core/layers.hpp"
#include "engine/physics/collider.hpp"

namespace nw {

inline constexpr float kGravity = 9.81F;
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;

    Object& object() const { return collider->object(); }
};

enum class Triggers { Hit, Ignore };

/// The nearest collider along the ray, as things stand at this moment. One that the ray starts in is not hit.
std::optional<RayHit> raycast(const Ray& ray, float length = kUnlimited, LayerMask layers = {},
                              Triggers triggers = Triggers::Hit);

/// The two no longer block each other or set off each other's handlers.
void ignore_collisions(Collider& a, Collider& b);
/// The same for everything on two layers, until the scene ends.
void ignore_layer_collisions(int layer_a, int layer_b);

}  // namespace nw
