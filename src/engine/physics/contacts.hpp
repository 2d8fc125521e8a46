#pragma once

#include <optional>

#include "engine/physics/physics.hpp"
#include "engine/physics/proxies.hpp"

namespace nw {

struct Contact {
    Vec3 point{0};
    Vec3 normal = kUp;  ///< Away from the collider.
    float depth = 0;    ///< Negative for a gap.
};

/// Finding how deep two shapes lie in each other is slow, and most callers need only know that they do.
enum class Depth { Rough, Exact };

/// The deepest contact of a placed convex shape with a collider, if they are no more than `reach` apart.
std::optional<Contact> deepest_contact(const btConvexShape& shape, const btTransform& placement,
                                       const ColliderProxy& collider, float reach, Depth depth);

std::optional<RayHit> nearest_hit(const std::vector<Collider*>& colliders, const Ray& ray, float length);

}  // namespace nw
