#pragma once

#include "engine/core/component.hpp"

namespace nw {

class CharacterController;

/// The player's legs: brings the `CharacterController` on the same object up to the pace asked for, and counts steps.
/// Disabled, the player stands.
class FirstPersonController : public Component {
public:
    float walkSpeed = 2.3F;
    float runSpeed = 4.6F;
    float backwardFactor = 0.7F;  ///< How much of the speed is left when walking backwards.
    float acceleration = 14;
    float braking = 20;
    float walkStepLength = 1.15F;
    float runStepLength = 1.55F;
    bool CanRun = true;  ///< The ground allows it.
    bool isRunning = false;

    static void describe(Schema<FirstPersonController>& schema);

    /// Holds until the next call. `stick` is x to the right and y ahead, at most 1 long.
    void steer(Vec2 stick, bool run);

    /// Exactly zero while the player stands.
    Vec3 velocity() const;
    float ground_speed() const;
    bool grounded() const;
    /// Steps taken so far: a foot comes down at each whole number.
    double steps() const { return steps_; }

private:
    void on_create() override;
    void on_update() override;
    void on_disable() override;

    Vec3 wanted_velocity() const;

    Ref<CharacterController> body_;
    Vec2 stick_{0};
    bool run_ = false;
    Vec3 momentum_{0};
    double steps_ = 0;
};

}  // namespace nw
