/*
 * Carries a hit from contact to lost health in two steps. `strike` takes hold of the player's
 * components and arms the hit, and `tick_damage` spends it when the accumulated frame time passes
 * the delay.
 */
#include "ingame/damage_source.hpp"

#include "engine/core/schema.hpp"
#include "ingame/health_manager.hpp"
#include "kits/first_person/player_movement.hpp"

namespace nw {

void DamageSource::describe(Schema<DamageSource>& schema) {
    schema.add(MEMBERS(healthDecreaseDelay, healthToDecrease, timeSinceLastCall, colliding, DamageImage_StayTime,
                       DamageDontRot, DamageStart));
}

void DamageSource::DamageStart() { strike(require("Player")); }

bool DamageSource::strike(const Object& victim) {
    if (!take_hold_of(victim)) return false;
    healthManager->ScreenOneDamage = true;
    return true;
}

bool DamageSource::take_hold_of(const Object& victim) {
    const Ref<Tavo_PlayerMovement> movement = victim.get<Tavo_PlayerMovement>();
    if (!movement) return false;
    playerMovement = movement;
    healthManager = victim.get<Tavo_HealthManager>();
    healthManager->DamageDontRot = DamageDontRot;
    healthManager->DamageImage_StayTime = DamageImage_StayTime;
    // A strike on a player who is not walking still arms the hit but leaves the clock as it was.
    if (movement->walking()) colliding = true;
    return true;
}

void DamageSource::tick_damage() {
    if (clock_comes_round()) healthManager->DecreaseHealth_OneDamage(healthToDecrease);
}

bool DamageSource::clock_comes_round() {
    if (!playerMovement || !colliding) return false;
    timeSinceLastCall += delta_time();
    if (timeSinceLastCall <= healthDecreaseDelay) return false;
    // The overshoot is dropped: at 0.2 s a frame, a 0.5 s delay comes round at 0.6 s and counts
    // from 0 again.
    timeSinceLastCall = 0;
    return true;
}

}  // namespace nw
