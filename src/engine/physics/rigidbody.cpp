/*
 * Holds a body's settings and velocities, and enrols it with PhysicsWorld while it is enabled.
 * Forces and a goal wait in the BodyProxy until the next fixed step uses them up.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/core/schema.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_world.hpp"

namespace nw {

Rigidbody::Rigidbody() : proxy_(std::make_unique<BodyProxy>()) {}
// Defined here because the unique_ptr can only delete a BodyProxy where that type is complete.
Rigidbody::~Rigidbody() = default;

void Rigidbody::describe(Schema<Rigidbody>& schema) {
    schema.add(MEMBERS(mass, drag, angular_drag, use_gravity, freeze_rotation, interpolate, kinematic));
    schema.add(MEMBERS(velocity, angular_velocity));
}

void Rigidbody::on_enable() { physics_world().add(*this); }

void Rigidbody::on_disable() { physics_world().remove(*this); }

void Rigidbody::add_force(Vec3 force, ForceMode mode) {
    if (kinematic || mass <= 0) return;
    if (mode == ForceMode::Impulse) {
        velocity += force / mass;
    } else {
        proxy_->force += force;
    }
}

void Rigidbody::add_explosion_force(float force, Vec3 origin, float radius, float lift) {
    const Vec3 away = object().position() - origin;
    // Falls off evenly: with a radius of 4, a distance of 1 leaves 0.75 of the force. A radius of
    // zero or less means full force at any distance.
    const float falloff = radius > 0 ? clamp01(1 - glm::length(away) / radius) : 1;
    add_force(normalized(away + kUp * lift) * force * falloff);
}

void Rigidbody::move_position(Vec3 position) {
    if (kinematic || sibling<CharacterController>()) {
        object().set_position(position);
    } else {
        proxy_->goal = position;
    }
}

}  // namespace nw
