#pragma once

#include "extras/platformer2d/figure.hpp"

namespace nw {

class Animator;
class CircleCollider2D;

enum class EnemyStates { JUMP_UP, JUMP_FORWARD, MOVE_FORWARD, MOVE_CHANGEDIRECTION };

/// Walks between edges, obeys state points, and now and then looks about and jumps.
/// Its `Animator` has the flags "Ground", "Jump" and "Walk".
class EnemyMoveAutoScript : public Figure2D {
public:
    float MaxSpeed = 6;
    float JumpForceUp = 1300, JumpForceUpForward = 750;
    Ref<Object> GroundCheck;
    float GroundedCheckRadius = 0.35F;
    Ref<CircleCollider2D> EnemyTriggerCollider;  ///< Field tops make it solid.
    bool JumpThroughWalls = false;               ///< `EnemyJumpCollider` is off while it rises.
    Ref<Collider2D> EnemyJumpCollider;

    bool PlayerFollowing = false;  ///< At a state point it jumps or not by the hero's height.
    Ref<Object> target;            ///< The hero, found by tag when unset.
    float range = 0.2F;

    bool EnemyAutoPeriodJumpUp = true;
    float EnemyAutoJumpUpTimeDelayMin = 2, EnemyAutoJumpUpTimeDelayMax = 5;

    bool IsInCoRoutineAutoJumpUp = false;  ///< A look about is due or under way.
    float horizontalPositionOld = 0;       ///< Its x before the last step.
    bool moveRight = true;
    bool Jump = false;                    ///< Asked for.
    bool JumpInProgress = false;          ///< Rising.
    bool JumpFromBeginningToEnd = false;  ///< From taking off until it may walk again.
    EnemyStates EnemyState = EnemyStates::MOVE_FORWARD;
    bool StopWalking = false;
    float highestJumpCoordinate = 0;  ///< In this jump, in its parent's frame.
    bool Grounded = false;
    LayerMask whatIsGround;  ///< The layer "Ground", from its creation.
    Ref<Animator> anim;

    static void describe(Schema<EnemyMoveAutoScript>& schema);

    /// Picks one of the chosen ways to go on. Ignored in the air and during a jump.
    void DoEnemyStatePointAction(bool jump_up, bool jump_forward, bool move_forward, bool change_direction);
    void ChangeDirection();

private:
    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_fixed_update() override;
    void on_trigger_enter_2d(Collider2D& other) override;

    bool settled() const { return Grounded && !Jump && !JumpInProgress; }
    EnemyStates jump_if_hero_above(float margin);
    void walk();
    void take_off();
    void follow_jump();
    Routine look_around();
    Routine resume(float delay);
};

/// A place that tells walking enemies how they may go on.
class EnemyStatePointController : public Component {
public:
    bool Jump_Up = false, Jump_Forward = false, Move_Forward = false, Move_DirectionChange = false;

    static void describe(Schema<EnemyStatePointController>& schema);

private:
    void on_trigger_enter_2d(Collider2D& other) override;
};

}  // namespace nw
