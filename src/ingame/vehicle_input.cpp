/*
 * Passes the car its steering, throttle, brake and handbrake on each fixed step. The throttle is
 * taken from the cut-scene state, so the forward axis never drives the car; it only counts in
 * `brake`. The reset key takes a longer path: `on_update` notes the press and the next fixed step
 * carries it out.
 */
#include "ingame/vehicle_input.hpp"

#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"
#include "ingame/zel_data_start_scene.hpp"
#include "kits/vehicle/vehicle_controller.hpp"

namespace nw {
namespace {

/// Less speed than this is standing, and less of an axis is not pressing it.
constexpr float kDeadZone = 0.1F;

float axis(const std::string& name) { return name.empty() ? 0 : input().axis(name); }

}  // namespace

void VehicleStandardInput::describe(Schema<VehicleStandardInput>& schema) {
    schema.add(MEMBERS(target, continuousForwardAndReverse, throttleAndBrakeInput, steerAxis, throttleAndBrakeAxis,
                       throttleAxis, brakeAxis, handbrakeAxis, resetVehicleKey));
}

void VehicleStandardInput::on_enable() {
    if (!target) target = sibling<VehicleController>();
}

void VehicleStandardInput::on_update() {
    // A press is seen for one frame, and a frame may hold no fixed step at all, so the press is
    // kept until one runs.
    if (target && input().went_down(resetVehicleKey)) m_doReset = true;
}

void VehicleStandardInput::on_fixed_update() {
    if (!target) return;
    // Looked up on every step, so a car with a target needs a `ZelDataStartScene` in the scene.
    Zelds_Ctrl = ZelDataStartScene::find();
    target->steerInput = std::clamp(axis(steerAxis), -1.0F, 1.0F);
    target->throttleInput = Zelds_Ctrl->ThrottleSpeed;
    target->brakeInput = brake();
    target->handbrakeInput = clamp01(axis(handbrakeAxis));
    // Reading the flag also clears it, so one press resets the car once even when several fixed
    // steps fall in a frame.
    if (std::exchange(m_doReset, false)) target->ResetVehicle();
}

float VehicleStandardInput::brake() const {
    const bool separate = throttleAndBrakeInput == ThrottleAndBrakeInput::SeparateAxes;
    const float forward = clamp01(axis(separate ? throttleAxis : throttleAndBrakeAxis));
    // On a single axis the negative half is the reverse: a reading of -0.7 gives a forward of 0
    // and a reverse of 0.7.
    const float reverse = clamp01(separate ? axis(brakeAxis) : -axis(throttleAndBrakeAxis));

    if (!continuousForwardAndReverse) {
        // In this mode the reverse input is always the brake, whatever the speed, and either
        // Control key lets it go.
        return input().held(Key::LeftControl) || input().held(Key::RightControl) ? 0 : reverse;
    }
    if (target->speed > kDeadZone) return reverse;
    // At a speed of -2 with forward at 0.8 and reverse at 0, the brake is 0.8 until the car has
    // slowed to within the dead zone. With reverse pressed as well, it is 0.
    const bool against_rolling_back = reverse <= kDeadZone && forward > kDeadZone && target->speed < -kDeadZone;
    return against_rolling_back ? forward : 0;
}

}  // namespace nw
