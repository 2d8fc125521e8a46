/*
 * Sets off an explosion whose harm comes a little later. `Detonate` starts the damage clock, plays
 * the effects and starts the removal; the frame update lands the hit when the clock comes round.
 * `hit_landed_` tells the removal whether that has happened yet.
 */
#include "interaction/locks/explosive.hpp"

#include "engine/core/schema.hpp"
#include "engine/physics/rigidbody.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/health_manager.hpp"

namespace nw {
namespace {

constexpr float kBlastRadius = 5;
constexpr float kBlastLift = 2;
constexpr float kRemovalDelay = 0.5F;

}  // namespace

void KeshExplosive::describe(Schema<KeshExplosive>& schema) {
    schema.inherit<DamageSource>();
    schema.add(MEMBERS(explodeEffect, explodePower, explodeSound, Detonate));
}

void KeshExplosive::Detonate() {
    DamageStart();
    component_on<GameController_InGame>("GameManagerr")->hide_hud_for_blackout();
    if (explodeEffect) copy_of(*explodeEffect, object().position(), object().rotation());
    // A power of zero leaves the player standing, but the damage still runs.
    if (explodePower > 0) throw_player();
    if (const Ref<AudioSource> source = sibling<AudioSource>()) source->play_one_shot(explodeSound);
    start(remove_later());
}

void KeshExplosive::throw_player() const {
    const Ref<Rigidbody> body = find_tagged("Player")->get<Rigidbody>();
    // A player without a body isn't pushed.
    if (body) body->add_explosion_force(explodePower, object().position(), kBlastRadius, kBlastLift);
}

void KeshExplosive::on_update() {
    if (clock_comes_round()) land_hit();
}

void KeshExplosive::land_hit() {
    hit_landed_ = true;
    healthManager->DecreaseHealth_OneDamage(healthToDecrease);
}

Routine KeshExplosive::remove_later() {
    // Removal at once would take the clock away before its hit, and the source that is playing the
    // sound.
    co_await seconds(kRemovalDelay);
    // The damage clock and this wait run out together, and the frame rate decides which is first.
    if (colliding && !hit_landed_) land_hit();
    object().destroy();
}

}  // namespace nw
