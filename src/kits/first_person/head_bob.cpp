/*
 * Sways the `ViewRig` from the controller's steps and the clock: the step count sets the phase of
 * the bob, and the smoothed pace its size. Breathing is added throughout.
 */
#include "kits/first_person/head_bob.hpp"

#include "engine/core/schema.hpp"
#include "kits/first_person/first_person_controller.hpp"
#include "kits/first_person/view_rig.hpp"

namespace nw {
namespace {

constexpr float kSettleTime = 0.15F;
constexpr float kBreathPeriod = 3.6F;

}  // namespace

void HeadBobController::describe(Schema<HeadBobController>& schema) {
    schema.add(MEMBERS(stepHeight, stepSway, stepRoll, breathHeight));
}

void HeadBobController::on_start() {
    legs_ = object().get_in_parents<FirstPersonController>();
    rig_ = sibling<ViewRig>();
}

void HeadBobController::on_update() {
    // 1 at walking speed and 2 at twice that, measured against the current ground's `walkSpeed`,
    // which must not be zero.
    const float pace = legs_->ground_speed() / legs_->walkSpeed;
    strength_ = smooth_damp(strength_, pace, strength_velocity_, kSettleTime, delta_time());

    // The head dips as each foot lands, and swings to one side and back in two steps.
    const auto stride = static_cast<float>(std::fmod(legs_->steps(), 2)) * kPi;
    // Lowest at whole steps, highest halfway: -1 at step 0, +1 at 0.5, times the strength. The
    // swing peaks at 0.5 and, to the other side, at 1.5.
    const float dip = -std::cos(2 * stride) * strength_;
    const float swing = std::sin(stride) * strength_;
    const float breath = std::sin(2 * kPi * elapsed_time() / kBreathPeriod);
    rig_->sway({swing * stepSway, dip * stepHeight + breath * breathHeight, 0}, {0, 0, -swing * stepRoll});
}

}  // namespace nw
