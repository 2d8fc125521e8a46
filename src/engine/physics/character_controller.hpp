#pragma once

#include "engine/physics/collider.hpp"

namespace nw {

class CapsuleMover;

/// A capsule that walks: it slides along walls, climbs stairs, keeps to the ground and falls off edges.
/// By default its object's origin is at its feet. Moving the object puts it there at once.
class CharacterController : public CapsuleCollider {
public:
    float step_height = 0.35F;
    float slope_limit = 50;  ///< Degrees.
    float gravity_scale = 1;

    CharacterController();
    static void describe(Schema<CharacterController>& schema);

    /// Moves it for `delta_time()` at that speed over the ground, and applies gravity. Call it from `on_update` in
    /// every frame, with zero to stand: it does not wait for fixed steps, so it is smooth at any frame rate.
    void walk(Vec3 wanted_velocity);

    /// How it really moved in the last `walk`. Exactly zero when it stands, is held up by a wall, or was not walked.
    Vec3 velocity() const;
    bool grounded() const { return grounded_; }

private:
    Vec3 take_knock_back(float delta);
    void follow_ground(const CapsuleMover& mover, Vec3& feet, float delta);
    void ease_over_steps(float climb, float delta);

    Vec3 velocity_{0};
    float rise_speed_ = 0;
    bool grounded_ = true;
    float step_lag_ = 0;  ///< How far the object is still below the feet, as it eases over a step.
    Vec3 last_position_{0};
    std::uint64_t last_walk_frame_ = 0;
};

}  // namespace nw
