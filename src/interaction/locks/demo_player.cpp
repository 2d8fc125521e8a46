/*
 * Aims and moves the player in the fixed step, and slows it in the frame update. Aiming decides
 * `showIcon`, which the interface pass then draws. Nothing here raises `currentSpeed`: it is only
 * braked and capped.
 */
#include "interaction/locks/demo_player.hpp"

#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/pointer.hpp"

namespace nw {
namespace {

constexpr float kBraking = 10;
constexpr float kIconSize = 50;

}  // namespace

void KeshDemoPlayer_Check::describe(Schema<KeshDemoPlayer_Check>& schema) {
    schema.add(MEMBERS(playerHead, activateButton, detectRange, activateFunction, activateIcon, showIcon, forwardSpeed,
                       currentSpeed));
}

void KeshDemoPlayer_Check::on_update() { currentSpeed = mix(currentSpeed, Vec3(0), delta_time() * kBraking); }

void KeshDemoPlayer_Check::on_fixed_update() {
    aim();
    glide();
}

void KeshDemoPlayer_Check::aim() {
    const std::optional<RayHit> hit = raycast({playerHead->position(), playerHead->forward()}, detectRange);
    // A press that lands on the interface is not passed through to the object behind it.
    const bool used = hit && input().button_went_down(activateButton) && !ui::pointer_over_ui();
    // The receiver is optional, so the target need not have such a function.
    if (used) hit->object().send(activateFunction, 0, Receiver::Optional);
    showIcon = hit && !used;
}

void KeshDemoPlayer_Check::glide() {
    // Stepping from zero towards the speed caps its length and keeps its direction: with a limit
    // of 10, a speed of 14 becomes 10 and one of 6 stays.
    currentSpeed = move_towards(Vec3(0), currentSpeed, forwardSpeed);
    sibling<Rigidbody>()->move_position(object().position() + currentSpeed * delta_time());
}

void KeshDemoPlayer_Check::on_gui() {
    const Vec2 centre = screen_size() / 2.0F;
    if (showIcon && activateIcon) ui::gui_picture({centre.x, centre.y, kIconSize, kIconSize}, activateIcon);
}

}  // namespace nw
