/*
 * Enters the body in the plane world while it is enabled; the simulation itself happens there.
 */
#include "engine/physics2d/rigidbody2d.hpp"

#include "engine/core/schema.hpp"
#include "engine/physics2d/plane_world.hpp"

namespace nw {

void Rigidbody2D::describe(Schema<Rigidbody2D>& schema) {
    schema.add(MEMBERS(mass, gravity_scale, drag, angular_drag, freeze_rotation, interpolate, kinematic, velocity));
}

void Rigidbody2D::add_impulse(Vec2 impulse) {
    // An impulse of 6 on a mass of 2 adds 3. The mass check also prevents a division by zero.
    if (!kinematic && mass > 0) velocity += impulse / mass;
}

void Rigidbody2D::on_enable() { plane_world().add(*this); }

void Rigidbody2D::on_disable() { plane_world().remove(*this); }

}  // namespace nw
