/*
 * Each frame of a walking player is one pass: health is put into range and shown, and then come
 * death, falls, the damage flash, the heartbeat and regeneration. Damage and healing change
 * `health` between passes and may leave it out of range, which the next pass corrects. Death goes
 * out on two separate paths, to the spawn manager and to the game controller, and each has its own
 * flag against repeats. `startingColor` and `colorV` carry a flash from the hit that starts it
 * through the frames that fade it.
 */
#include "ingame/health_manager.hpp"

#include <array>

#include "engine/animation/animator.hpp"
#include "engine/core/schema.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/gauge.hpp"
#include "ingame/zel_data_manager.hpp"
#include "kits/first_person/spawn_manager.hpp"

namespace nw {
namespace {

/// Far above opaque, so that the flash is there at once and lingers before it fades.
constexpr float kFlashAlpha = 255;
constexpr float kFlashFadeTime = 0.5F;
// The fade slows down as it nears zero, so at this alpha the flash counts as over.
constexpr float kFadedAlpha = 0.05F;

struct Heartbeat {
    int least_health;
    int most_health;
    float speed;
};
/// Between these ranges the heart keeps the speed it has.
constexpr std::array<Heartbeat, 5> kHeartbeats{
    {{100, 100, 1}, {71, 89, 1.5F}, {51, 69, 2}, {26, 49, 2.5F}, {1, 24, 3}}};

}  // namespace

void Tavo_HealthManager::describe(Schema<Tavo_HealthManager>& schema) {
    schema.add(MEMBERS(health, maxHealth, minHealth, ScreenOneDamage, Regeneration, RegenerationSpeed, hasFallDamage,
                       heightInAitWithNoDamage, damagePerUnitHeightInAir, healthDecreaseEffect,
                       healthDecreaseEffect_DontRot, DamageDontRot, DamageImage_StayTime, kickBack,
                       useHealthDecreaseAudioEffects, healthDecreaseAudio, audioVolume, HeartSound, Heart_audioSource,
                       useTextToShowHealth, useBarToShowHealth, healthText, healthBar, healthMaster,
                       timeToSmoothFillAmount));
    schema.add(MEMBERS(DecreaseHealth, DecreaseHealth_OneDamage, IncreaseHealth));
}

void Tavo_HealthManager::on_start() {
    GC_InGame = component_on<GameController_InGame>("GameManagerr");
    Zeld_Ctrl = ZelDataManager::find();
    spawnManager = sibling<Tavo_SpawnManager>();
    playerMovement = sibling<Tavo_PlayerMovement>();
    if (playerMovement->walking()) {
        prepare_to_be_hurt();
    } else {
        show_master(false);
    }
    DamageDontRot = false;
    HUD_Health = component_on<Animator>("Heart");
    Heart_audioSource->play_clip(HeartSound);
}

// Runs at the start and again at a change to a walking player type. The audio source is looked up
// before one is added, so a repeat finds the earlier one.
void Tavo_HealthManager::prepare_to_be_hurt() {
    if (kickBack) kickBackAnimator = kickBack->get<Animator>();
    health = std::clamp(health, minHealth, maxHealth);
    if (const Ref<ui::Image>& image = damage_image()) {
        startingColor = image->color;
        image->object().hide();
    }
    if (useHealthDecreaseAudioEffects) {
        audioSource = sibling<AudioSource>();
        if (!audioSource) audioSource = &object().add<AudioSource>();
        audioSource->volume = audioVolume;
        audioSource->autoplay = false;
    }
}

void Tavo_HealthManager::ChangePlayerType() {
    show_master(playerMovement->walking());
    if (playerMovement->walking()) prepare_to_be_hurt();
}

void Tavo_HealthManager::show_master(bool shown) const {
    if (healthMaster) healthMaster->object().set_active(shown);
}

void Tavo_HealthManager::on_update() {
    // `exchange` hands back last frame's type while it stores the current one, so each change is
    // acted on once.
    if (std::exchange(prevPLayerType, playerMovement->playerType) != playerMovement->playerType) ChangePlayerType();
    if (!playerMovement->walking()) {
        show_master(false);
        return;
    }
    // A hit since the last frame may have overshot: with a minimum of 0, 10 points less 30 leave
    // -20, which becomes 0 before the bar and the text read it.
    health = std::clamp(health, minHealth, maxHealth);
    show_health();
    if (health <= minHealth && spawnManager && !std::exchange(dieCallBool, true)) spawnManager->Die();
    if (hasFallDamage) ApplyFallDamage();
    UpdatePainFade();
    set_heartbeat_speed();
    if (Regeneration) regenerate();
    health = std::min(health, maxHealth);
    // Having a point again re-arms the hand-over below. Until then `dead_` blocks it, so a player
    // who stays at 0 is not handed over every frame.
    if (health >= 1) dead_ = false;
    if (health < 1 && health < maxHealth && !dead_ && !Zeld_Ctrl->b_GameOver) hand_over_death();
}

void Tavo_HealthManager::hand_over_death() {
    health = 0;
    dead_ = true;
    GC_InGame->Die();
    Zeld_Ctrl->b_GameOver = true;
}

void Tavo_HealthManager::show_health() {
    if (useBarToShowHealth && healthBar && healthBar->filled()) {
        ease_gauge(*healthBar, share_of(health, minHealth, maxHealth), fillAmountV, timeToSmoothFillAmount);
    }
    if (useTextToShowHealth && healthText) show_number(*healthText, health);
}

// The bounds are points and not shares of `maxHealth`. On the way down from 71 the heart beats at
// 1.5, still does at 70, and goes to 2 at 69. At 0 no range matches, so the last speed stays.
void Tavo_HealthManager::set_heartbeat_speed() const {
    for (const Heartbeat& beat : kHeartbeats) {
        if (health >= beat.least_health && health <= beat.most_health) HUD_Health->speed = beat.speed;
    }
}

void Tavo_HealthManager::DecreaseHealth(int healthToDecrease) {
    damaged = true;
    if (health <= minHealth) return;
    // With bounds of 0 and 100, a negative amount takes nothing and 250 takes 100.
    health -= std::clamp(healthToDecrease, minHealth, maxHealth);
    if (kickBackAnimator) kickBackAnimator->set_trigger("DoHealthDecreaseKickBack");
    if (healthDecreaseAudio && useHealthDecreaseAudioEffects) audioSource->play_one_shot(healthDecreaseAudio);
    MakeDamageScreenVisible();
}

void Tavo_HealthManager::DecreaseHealth_OneDamage(int healthToDecrease) {
    // The hit is disarmed before the loss is tried, so it is spent even if health is already at
    // the minimum.
    if (std::exchange(ScreenOneDamage, false)) DecreaseHealth(healthToDecrease);
}

// May go past the maximum for a moment: 95 and 20 make 115, which `on_update` trims to 100.
void Tavo_HealthManager::IncreaseHealth(int healthToIncrease) {
    if (health < maxHealth + healthToIncrease) health += healthToIncrease;
}

void Tavo_HealthManager::regenerate() {
    if (health <= minHealth) return;
    regained_ += RegenerationSpeed * delta_time();
    const int points = static_cast<int>(regained_);
    regained_ -= static_cast<float>(points);
    IncreaseHealth(points);
}

const Ref<ui::Image>& Tavo_HealthManager::damage_image() const {
    return DamageDontRot ? healthDecreaseEffect_DontRot : healthDecreaseEffect;
}

// Takes a single step from the alpha on screen towards the far higher target. `UpdatePainFade`
// does the rest, and goes on with the velocity left in `colorV`.
void Tavo_HealthManager::MakeDamageScreenVisible() {
    ui::Image& image = *damage_image();
    image.object().show();
    startingColor.a = smooth_damp(image.color.a, kFlashAlpha, colorV, DamageImage_StayTime, delta_time());
}

void Tavo_HealthManager::UpdatePainFade() {
    const Ref<ui::Image>& image = damage_image();
    if (!image) return;
    if (damaged) {
        startingColor.a = smooth_damp(startingColor.a, 0, colorV, kFlashFadeTime, delta_time());
        damaged = startingColor.a > kFadedAlpha;
        // A strike from another kind of source may have chosen the other image while this flash was showing.
        if (!damaged) hide_damage_images();
    }
    // The working alpha may stand well above 1. The image is drawn fully opaque until it has
    // fallen below that, which is how the flash lingers.
    image->color = startingColor.with_alpha(clamp01(startingColor.a));
}

void Tavo_HealthManager::hide_damage_images() const {
    for (const Ref<ui::Image>& image : {healthDecreaseEffect, healthDecreaseEffect_DontRot}) {
        if (image) image->object().hide();
    }
}

// A fall is measured from the height at which the player was first seen off the ground, not from
// the top of a jump. Climbing or swimming cancels it without damage.
void Tavo_HealthManager::ApplyFallDamage() {
    const float height = object().position().y;
    if (playerMovement->isClimbing || playerMovement->isSwimming) {
        falling = false;
    } else if (!playerMovement->isGrounded()) {
        if (!std::exchange(falling, true)) fallStartHeight = height;
    } else if (std::exchange(falling, false)) {
        const float fallHeight = fallStartHeight - height - heightInAitWithNoDamage;
        // The cast drops part units: from 20 down to 7.5 with 10 free leaves 2.5, which counts as
        // 2 and costs 10 points at 5 a unit.
        if (fallHeight > 0) DecreaseHealth(static_cast<int>(fallHeight) * damagePerUnitHeightInAir);
    }
}

}  // namespace nw
