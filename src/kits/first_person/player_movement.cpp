/*
 * Reads the on-screen controls each update and either steers the `FirstPersonController` or moves
 * the object directly as a spectator. Flying disables the controller, and the first walking update
 * afterwards enables it. A `StaminaSource` is optional; without one, running is not limited by
 * breath.
 */
#include "kits/first_person/player_movement.hpp"

#include "engine/core/schema.hpp"
#include "kits/first_person/first_person_controller.hpp"
#include "kits/first_person/stamina_source.hpp"
#include "kits/touch/virtual_button.hpp"
#include "kits/touch/virtual_joystick.hpp"

namespace nw {

void Tavo_PlayerMovement::describe(Schema<Tavo_PlayerMovement>& schema) {
    schema.add(MEMBERS(CANMOVE, playerType, isRunning, infiniteRunning, isClimbing, isSwimming, staminaToRunAgain, view,
                       spectatorSpeed, joystickName, runButtonName, forwardButtonName));
}

void Tavo_PlayerMovement::on_create() {
    legs_ = sibling<FirstPersonController>();
    stamina_ = sibling<StaminaSource>();
}

bool Tavo_PlayerMovement::isGrounded() const { return legs_->grounded(); }

void Tavo_PlayerMovement::on_update() {
    if (walking()) {
        walk(read_stick());
    } else {
        fly(read_stick());
    }
}

Vec2 Tavo_PlayerMovement::read_stick() const {
    if (!CANMOVE) return Vec2(0);
    // The forward button overrides the joystick with a full push ahead.
    if (virtual_button_held(forwardButtonName)) return {0, 1};
    const Ref<Object> joystick = find(joystickName);
    return joystick ? joystick->get<Tavo_VirtualJoystick>()->InputVector() : Vec2(0);
}

void Tavo_PlayerMovement::walk(Vec2 stick) {
    // Enables the controller only after a flight, so one disabled by other code stays disabled.
    if (std::exchange(flew_, false)) legs_->set_enabled(true);
    // `has_breath` stands first because it also updates `winded_`; behind a false condition it
    // would be skipped.
    const bool able = has_breath() && legs_->enabled() && legs_->CanRun;
    isRunning = able && stick != Vec2(0) && virtual_button_held(runButtonName);
    legs_->steer(stick, isRunning);
    if (stamina_) spend_and_regain_stamina();
}

void Tavo_PlayerMovement::fly(Vec2 stick) {
    flew_ = true;
    isRunning = false;
    legs_->set_enabled(false);
    const Vec3 direction = view->right() * stick.x + view->forward() * stick.y;
    object().translate(direction * spectatorSpeed * delta_time(), Space::World);
}

bool Tavo_PlayerMovement::has_breath() {
    if (!stamina_ || infiniteRunning) return true;
    const float left = stamina_->stamina_left();
    // With 0.25 to regain, a player who hits 0 cannot run at 0.1 but can at 0.25. One who drops
    // from 0.3 to 0.1 without reaching 0 runs on.
    winded_ = left <= 0 || (winded_ && left < staminaToRunAgain);
    return !winded_;
}

void Tavo_PlayerMovement::spend_and_regain_stamina() {
    float& clock = isRunning ? running_clock_ : resting_clock_;
    const float period = isRunning ? stamina_->staminaDecreaseTime : stamina_->staminaIncreaseTime;
    // With a period of zero the loop below would never end, so such a setting switches that change
    // off.
    if (period <= 0) return;
    // Keeps the remainder: from 0, a frame of 0.25 s with a period of 0.1 makes two calls and
    // leaves 0.05.
    for (clock += delta_time(); clock >= period; clock -= period) {
        stamina_->call(isRunning ? "DecreaseStamina" : "IncreaseStamina");
    }
}

}  // namespace nw
