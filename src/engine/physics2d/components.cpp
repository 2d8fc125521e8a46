/*
 * Registers the concrete shapes and the rigid body, but not `Collider2D`, which is abstract.
 */
#include "engine/physics2d/components.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics2d/physics2d.hpp"

namespace nw::physics2d {

void register_components(Registry& registry) {
    registry.add<BoxCollider2D, CircleCollider2D, PolygonCollider2D, Rigidbody2D>();
}

}  // namespace nw::physics2d
