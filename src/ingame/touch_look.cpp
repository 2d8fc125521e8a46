/*
 * Turns the touchpad's travel into a look on each update: horizontal travel turns the player,
 * vertical travel tilts the camera. The pitch is kept in `rotation` and not read back from the
 * camera, so the limits apply to one running value.
 */
#include "ingame/touch_look.hpp"

#include "engine/core/schema.hpp"
#include "engine/render/camera.hpp"
#include "kits/touch/touchpad.hpp"

namespace nw {

void FirstPersonExample_Cam::describe(Schema<FirstPersonExample_Cam>& schema) {
    schema.add(MEMBERS(cameraTransform, rotation, b_UseItemShow));
}

void FirstPersonExample_Cam::on_start() {
    if (!cameraTransform) cameraTransform = &Camera::main()->object();
}

void FirstPersonExample_Cam::on_update() {
    if (b_UseItemShow) return;
    const Vec2 travel = touchpad_value("Touchpad");
    PlayerRotation(travel.x, travel.y);
}

void FirstPersonExample_Cam::PlayerRotation(float horizontal, float vertical) {
    if (horizontal != 0) myTransform->rotate({0, horizontal * kDegreesPerUnit, 0});
    // At a pitch of 55, a vertical travel of 1 adds 12, and the resulting 67 is cut to 60.
    rotation = std::clamp(rotation + vertical * kDegreesPerUnit, -kMaxPitch, kMaxPitch);
    // The stored pitch counts upwards, so its sign is turned for the camera's X angle. The
    // camera's own local yaw is kept and its roll is set to 0.
    cameraTransform->set_local_euler({-rotation, cameraTransform->local_euler().y, 0});
}

}  // namespace nw
