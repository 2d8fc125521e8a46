/*
 * Turns the last stick and run flag given to `steer` into motion. Each update moves the stored
 * momentum towards the wanted velocity at a limited rate, passes it to the `CharacterController`,
 * and adds the ground covered to a fractional step count.
 */
#include "kits/first_person/first_person_controller.hpp"

#include "engine/core/schema.hpp"
#include "engine/physics/character_controller.hpp"

namespace nw {

void FirstPersonController::describe(Schema<FirstPersonController>& schema) {
    schema.add(MEMBERS(walkSpeed, runSpeed, backwardFactor, acceleration, braking, walkStepLength, runStepLength,
                       CanRun, isRunning));
}

void FirstPersonController::on_create() { body_ = sibling<CharacterController>(); }

void FirstPersonController::steer(Vec2 stick, bool run) {
    stick_ = stick;
    run_ = run;
}

void FirstPersonController::on_update() {
    isRunning = run_ && CanRun && stick_ != Vec2(0);
    const Vec3 wanted = wanted_velocity();
    // Negative when the change opposes the present motion. Going from 4.6 to 2.3 ahead brakes at
    // 20; starting from rest gives 0 and accelerates at 14.
    const bool slowing = glm::dot(wanted - momentum_, momentum_) < 0;
    momentum_ = move_towards(momentum_, wanted, (slowing ? braking : acceleration) * delta_time());
    body_->walk(momentum_);
    if (grounded()) steps_ += ground_speed() * delta_time() / (isRunning ? runStepLength : walkStepLength);
}

// Clearing the momentum makes the player start from rest when enabled again.
void FirstPersonController::on_disable() {
    isRunning = false;
    momentum_ = Vec3(0);
}

Vec3 FirstPersonController::wanted_velocity() const {
    // With the stick fully back, 2.3 becomes 2.3 * 0.7 = 1.61.
    const float speed = (isRunning ? runSpeed : walkSpeed) * mix(1, backwardFactor, -stick_.y);
    return (object().right() * stick_.x + object().forward() * stick_.y) * speed;
}

Vec3 FirstPersonController::velocity() const { return running() ? body_->velocity() : Vec3(0); }

float FirstPersonController::ground_speed() const {
    const Vec3 motion = velocity();
    return std::hypot(motion.x, motion.z);
}

bool FirstPersonController::grounded() const { return body_->grounded(); }

}  // namespace nw
