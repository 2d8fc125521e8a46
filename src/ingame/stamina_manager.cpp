/*
 * Other code calls the decrease and increase methods, and each call moves `currentStamina` by one
 * step. `on_update` then puts the value back into range, slides the bar, refreshes the display and
 * plays the gasp. Both sides depend on `useStaminaManager`, which is derived anew from the
 * player's `infiniteRunning` every frame while they walk.
 */
#include "ingame/stamina_manager.hpp"

#include "engine/core/schema.hpp"
#include "ingame/gauge.hpp"

namespace nw {
namespace {

/// The stamina panel shows below this, whatever the maximum is.
constexpr int kRestedStamina = 100;

}  // namespace

void Tavo_StaminaManager::describe(Schema<Tavo_StaminaManager>& schema) {
    schema.add(MEMBERS(maxStamina, minStamina, currentStamina, staminaDecreaseTime, staminaToDecrease,
                       staminaIncreaseTime, staminaToIncrease, useStaminaManager, staminaMaster, staminaBar,
                       staminaText, useTextToShowStamina, useBarToShowStamina, timeToSmoothFillAmount, hideStaminaBar,
                       hidePosition, timeToHideStaminaBar, useGaspSound, gaspSound, gaspVolume));
    schema.add(MEMBERS(DecreaseStamina, IncreaseStamina, IncreaseStaminaByAmount));
}

void Tavo_StaminaManager::on_start() {
    StaminaBarUI = &require("StaminaBarSet");
    playerMovement = sibling<Tavo_PlayerMovement>();
    if (staminaMaster) {
        // The resting place has to be noted before the bar is moved to its hidden one, since
        // `slide_bar` returns to it.
        startingPos = Vec3(staminaMaster->anchored_position(), 0);
        if (hideStaminaBar) staminaMaster->set_anchored_position(hidePosition);
    }
    ChangePlayerType();
}

void Tavo_StaminaManager::ChangePlayerType() {
    if (staminaMaster) staminaMaster->object().set_active(playerMovement->walking());
    if (!playerMovement->walking()) return;
    if (useGaspSound) find_gasp_source();
    apply_limits();
}

// A source once found is kept. If the object has none of its own, one is added to its first child,
// so that child must exist.
void Tavo_StaminaManager::find_gasp_source() {
    if (!_audioSrc) _audioSrc = sibling<AudioSource>();
    if (!_audioSrc) _audioSrc = &object().child(0).add<AudioSource>();
}

// Runs every frame because the steps may overshoot: with a maximum of 100, 98 and a step of 5 make
// 103, which is cut to 100 here.
void Tavo_StaminaManager::apply_limits() {
    useStaminaManager = !playerMovement->infiniteRunning;
    currentStamina = std::clamp(currentStamina, minStamina, maxStamina);
}

void Tavo_StaminaManager::on_update() {
    // Comes before the test for walking, so the panel follows the stamina for other player types
    // too.
    StaminaBarUI->set_active(currentStamina < kRestedStamina);
    if (std::exchange(prevPlayerType, playerMovement->playerType) != playerMovement->playerType) ChangePlayerType();
    if (!playerMovement->walking()) {
        if (staminaMaster) staminaMaster->object().hide();
        return;
    }
    apply_limits();
    if (staminaMaster && useStaminaManager) slide_bar();
    show_stamina();
    gasp_when_spent();
}

// With hiding on, the bar glides towards its place while the player runs and towards
// `hidePosition` otherwise. With hiding off it is simply held in place.
void Tavo_StaminaManager::slide_bar() {
    Vec3 place = startingPos;
    if (hideStaminaBar) {
        const Vec3 now(staminaMaster->anchored_position(), 0);
        const Vec3 goal = playerMovement->isRunning ? startingPos : hidePosition;
        place = smooth_damp(now, goal, staminaMasterPositionV, timeToHideStaminaBar, delta_time());
    }
    staminaMaster->set_anchored_position(place);
}

void Tavo_StaminaManager::show_stamina() {
    if (staminaBar && useBarToShowStamina) ease_gauge(*staminaBar, stamina_left(), fillAmountV, timeToSmoothFillAmount);
    if (staminaText && useTextToShowStamina) show_number(*staminaText, currentStamina);
}

// `gasped_` limits this to one gasp for each exhaustion; `IncreaseStamina` clears it when it gives
// stamina back.
void Tavo_StaminaManager::gasp_when_spent() {
    if (gasped_ || currentStamina > minStamina || !useStaminaManager || !useGaspSound || !gaspSound) return;
    _audioSrc->play_one_shot(gaspSound, gaspVolume);
    gasped_ = true;
}

float Tavo_StaminaManager::stamina_left() const { return share_of(currentStamina, minStamina, maxStamina); }

// The last step may go below the minimum, say from 3 to -2 with a step of 5, until `apply_limits`
// corrects it.
void Tavo_StaminaManager::DecreaseStamina() {
    const bool tiring = playerMovement->isRunning && !playerMovement->infiniteRunning && useStaminaManager;
    if (tiring && currentStamina > minStamina) currentStamina -= staminaToDecrease;
}

// A full bar still passes, and the surplus is trimmed later. Once a step has overshot, further
// ones are refused until `on_update` has brought the value back into range.
bool Tavo_StaminaManager::can_refill() const {
    const bool in_range = currentStamina >= minStamina && currentStamina <= maxStamina;
    return in_range && useStaminaManager && !playerMovement->infiniteRunning;
}

void Tavo_StaminaManager::IncreaseStamina() {
    if (playerMovement->isRunning || !can_refill()) return;
    currentStamina += staminaToIncrease;
    gasped_ = false;
}

// Unlike `IncreaseStamina`, this also works while the player is running.
void Tavo_StaminaManager::IncreaseStaminaByAmount(int amount) {
    if (can_refill()) currentStamina += amount;
}

}  // namespace nw
