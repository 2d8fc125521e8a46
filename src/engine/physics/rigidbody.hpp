#pragma once

#include <memory>

#include "engine/core/component.hpp"

namespace nw {

struct BodyProxy;

/// A force acts throughout the next fixed step; an impulse acts at once.
enum class ForceMode { Force, Impulse };

/// Lets the solid colliders on and below its object fall, tumble and be pushed as one. Moving the object moves the
/// body. Beside a `CharacterController` it does not fall by itself: forces knock the character back.
class Rigidbody : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angular_drag = 0.05F;
    bool use_gravity = true;
    bool freeze_rotation = false;
    bool interpolate = false;  ///< Draws it between fixed steps, one step late.
    bool kinematic = false;    ///< Only code and animation move it.
    Vec3 velocity{0};
    Vec3 angular_velocity{0};  ///< Radians a second about each world axis.

    Rigidbody();
    ~Rigidbody() override;
    static void describe(Schema<Rigidbody>& schema);

    void add_force(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin`, less with distance and not at all beyond `radius`. `lift` aims the push as if the
    /// origin were that much lower.
    void add_explosion_force(float force, Vec3 origin, float radius, float lift = 0);
    /// Travels there in the next fixed step, unless it is in the way of something. A kinematic body is there at once.
    void move_position(Vec3 position);

    BodyProxy& proxy() const { return *proxy_; }

private:
    void on_enable() override;
    void on_disable() override;

    std::unique_ptr<BodyProxy> proxy_;
};

}  // namespace nw
