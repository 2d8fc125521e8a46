#pragma once

#include "engine/core/component.hpp"

namespace nw {

class Animator;
class EnemyMoveAutoScript;

/// Beside a walking enemy: it blinks when the hero shoots it, and at the last hit begins again elsewhere.
class EnemyHitAndDieController : public Component {
public:
    static constexpr int kFullLives = 3;

    Ref<Object> RespawnPoint;
    int EnemyLives = kFullLives;
    Ref<Animator> anim;
    bool isBlinking = false;  ///< It can neither be hit nor kill.
    float damageEffectPause = 0.2F;
    Ref<EnemyMoveAutoScript> enemyMoveAutoScript;  ///< Beside it, from its creation.

    static void describe(Schema<EnemyHitAndDieController>& schema);

private:
    void on_create() override;
    void on_trigger_enter_2d(Collider2D& other) override;

    void play_dead(bool dead) const;
    Routine blink();
    Routine respawn();
};

}  // namespace nw
