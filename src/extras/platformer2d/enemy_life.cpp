/*
 * Takes a life for each bullet that counts, then runs either the blink or the respawn as a
 * routine. Both work through the components beside it, which on_create looks up or blink fetches
 * as it goes.
 */
#include "extras/platformer2d/enemy_life.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/schema.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/renderer.hpp"
#include "extras/platformer2d/vocabulary.hpp"
#include "extras/platformer2d/walking_enemy.hpp"

namespace nw {
namespace {

// Even phases hide the renderer and odd ones show it, so the number must be even to end visible.
// Ten phases of 0.2 seconds make 2 seconds.
constexpr int kBlinkPhases = 10;
constexpr float kRespawnDelay = 0.25F;

}  // namespace

void EnemyHitAndDieController::describe(Schema<EnemyHitAndDieController>& schema) {
    schema.add(MEMBERS(RespawnPoint, EnemyLives, anim, isBlinking, damageEffectPause, enemyMoveAutoScript));
}

void EnemyHitAndDieController::on_create() {
    anim = sibling<Animator>();
    enemyMoveAutoScript = sibling<EnemyMoveAutoScript>();
}

void EnemyHitAndDieController::on_trigger_enter_2d(Collider2D& other) {
    // A bullet that arrives during the blink is ignored altogether: it costs no life and is not
    // destroyed here.
    if (isBlinking || !other.has_tag(EnemyAWConst::PLAYER_BULLET)) return;
    if (--EnemyLives > 0) {
        start(blink());
    } else {
        start(respawn());
    }
    other.object().destroy();
}

Routine EnemyHitAndDieController::blink() {
    isBlinking = true;
    for (int phase = 0; phase < kBlinkPhases; ++phase) {
        sibling<Renderer>()->set_enabled(phase % 2 == 1);
        co_await seconds(damageEffectPause);
    }
    isBlinking = false;
}

Routine EnemyHitAndDieController::respawn() {
    // Walking stays stopped until the enemy has been moved and its lives refilled.
    play_dead(true);
    co_await seconds(kRespawnDelay);
    object().set_position(RespawnPoint->position());
    EnemyLives = kFullLives;
    play_dead(false);
}

void EnemyHitAndDieController::play_dead(bool dead) const {
    enemyMoveAutoScript->StopWalking = dead;
    anim->set_bool(EnemyAWConst::DIE, dead);
}

}  // namespace nw
