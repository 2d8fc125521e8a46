/*
 * Turns objects towards a target or with the mouse. Apart from the camera, which sets its angles
 * directly, and the spine, which copies its aim, they cover a fraction of the remaining way in
 * each frame or physics step. That fraction is a rate times delta_time(), so the turn is quick at
 * first and slows as it nears its goal.
 */
#include "extras/shooter/aiming.hpp"

#include "engine/core/schema.hpp"
#include "extras/mouse_axes.hpp"
#include "extras/shooter/player_control.hpp"

namespace nw {
namespace {

constexpr float kGiantAimOffset = -15.05F;
constexpr float kHighestPitch = -20;
constexpr float kLowestPitch = 30;
constexpr float kBodyTurnRate = 100;

// A quaternion without x and z is a turn about the vertical axis alone, so dropping them removes
// pitch and roll. Normalising makes it a unit rotation again, and glm returns no rotation if w and
// y are both zero.
Quat yaw_part(Quat rotation) { return glm::normalize(Quat(rotation.w, 0, rotation.y, 0)); }

void ease_local_rotation(Object& object, Vec3 degrees, float rate) {
    object.set_local_rotation(mix(object.local_rotation(), from_euler(degrees), rate * delta_time()));
}

}  // namespace

void SmoothLook::describe(Schema<SmoothLook>& schema) { schema.add(MEMBERS(targetObj, speed)); }

Quat SmoothLook::facing_target() const { return look_rotation(targetObj->position() - object().position()); }

void SmoothLook::ease_towards(Quat rotation) const {
    // With speed 5 and a step of 0.02 seconds, a tenth of the remaining turn is made.
    object().set_rotation(mix(object().rotation(), rotation, static_cast<float>(speed) * delta_time()));
}

void Druv_SmoothLookAT::describe(Schema<Druv_SmoothLookAT>& schema) {
    schema.inherit<SmoothLook>();
    schema.add(MEMBERS(BigZombie, copter, ch_idx, GO_Name));
}

void Druv_SmoothLookAT::on_start() {
    // Replaces whatever the scene had set, unless copter is on.
    if (!copter) targetObj = find(GO_Name);
}

void Druv_SmoothLookAT::on_fixed_update() {
    if (BigZombie) {
        // The offset multiplies from the left, so it turns about the world's vertical axis and not
        // about the tilted line of sight. yaw_part() then takes out the tilt.
        ease_towards(yaw_part(turn_about(kUp, kGiantAimOffset) * facing_target()));
    } else if (targetObj) {
        ease_towards(facing_target());
    }
}

void Druv_SmoothLookAT1::describe(Schema<Druv_SmoothLookAT1>& schema) {
    schema.inherit<SmoothLook>();
    schema.add(MEMBERS(Free));
}

void Druv_SmoothLookAT1::on_fixed_update() { ease_towards(Free ? facing_target() : yaw_part(facing_target())); }

void Druv_CameraRotation::describe(Schema<Druv_CameraRotation>& schema) {
    schema.add(MEMBERS(speedH, speedV, yaw, pitch));
}

void Druv_CameraRotation::on_late_update() {
    const Vec2 mouse = mouse_axes();
    yaw += speedH * mouse.x;
    // Lower numbers look higher, so the highest pitch is the smaller bound. The stored value
    // itself is clamped: from 29 a change of 2 gives 30, not 31, and moving the mouse back takes
    // effect at once.
    pitch = std::clamp(pitch - speedV * mouse.y, kHighestPitch, kLowestPitch);
    object().set_euler({pitch, yaw, 0});
}

void Druv_ComboTest::describe(Schema<Druv_ComboTest>& schema) {
    schema.add(MEMBERS(Parent, lowerSpine, MainCamera, target, state));
}

void Druv_ComboTest::on_late_update() {
    state = MainCamera->get<Druv_PlayerControl>()->stateAnim;
    // The list needs an entry for each value that stateAnim can take.
    const Object& aim = *target[state];
    const Quat facing = look_rotation(aim.position() - Parent->position());
    const Quat turned = mix(Parent->rotation(), facing, kBodyTurnRate * delta_time());
    // Only the yaw is kept, so the body stays upright when the aim is higher or lower. The spine
    // below takes the full rotation.
    Parent->set_euler({0, to_euler(turned).y, 0});
    lowerSpine->set_rotation(aim.rotation());
}

void SwayWeapon::describe(Schema<SwayWeapon>& schema) {
    schema.add(MEMBERS(amount, maxAmount, Smooth, SmoothRotation, tiltAngle, def));
}

void SwayWeapon::on_update() {
    const Vec2 mouse = mouse_axes();
    // With the defaults a mouse movement of 1 gives -0.02, while 3 would give -0.06 and is held at
    // -0.03.
    const Vec2 lag = glm::clamp(-mouse * amount, -maxAmount, maxAmount);
    object().set_local_position(mix(object().local_position(), def + Vec3(lag, 0), Smooth * delta_time()));
    ease_local_rotation(object(), Vec3(mouse.y, 0, mouse.x) * tiltAngle, SmoothRotation);
}

void TiltWeapon::describe(Schema<TiltWeapon>& schema) { schema.add(MEMBERS(smooth, tiltAngle, on)); }

void TiltWeapon::on_update() {
    // The weapon keeps its present lean while the cursor is free. With the cursor locked but on
    // unset, it eases back to no tilt instead.
    if (!input().cursor_locked) return;
    const Vec2 tilt = on ? mouse_axes() * tiltAngle : Vec2(0);
    ease_local_rotation(object(), {0, -tilt.x, -tilt.x}, smooth);
    // Starts from what the line above has just set. Its goal has no yaw or roll, so it also takes
    // back a part of that lean.
    ease_local_rotation(object(), {tilt.y, 0, 0}, smooth);
}

}  // namespace nw
