#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// Moves its object, with the colliders on and below it, in the x-y plane. Every field may be written at any time,
/// and moving the object moves the body.
class Rigidbody2D : public Component {
public:
    float mass = 1;
    float gravity_scale = 1;
    float drag = 0;
    float angular_drag = 0.05F;
    bool freeze_rotation = false;
    bool interpolate = false;  ///< Draws it between fixed steps, one step late.
    bool kinematic = false;    ///< Keeps its velocity, whatever pushes it or is in its way.
    Vec2 velocity{0};

    static void describe(Schema<Rigidbody2D>& schema);

    /// Acts throughout the next fixed step.
    void add_force(Vec2 force) { force_ += force; }
    /// Changes the velocity at once.
    void add_impulse(Vec2 impulse);

private:
    friend class PlaneWorld;

    void on_enable() override;
    void on_disable() override;

    Vec2 force_{0};
};

}  // namespace nw
