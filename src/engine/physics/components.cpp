/*
 * Registers the physics component types in one call, so that the caller needs none of their
 * headers.
 */
#include "engine/physics/components.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/rigidbody.hpp"

namespace nw::physics {

void register_components(Registry& registry) {
    registry.add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody, CharacterController>();
}

}  // namespace nw::physics
