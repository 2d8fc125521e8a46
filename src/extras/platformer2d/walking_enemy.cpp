/*
 * Walks an enemy in physics steps and carries it through its jumps. A state point or the enemy's
 * own timed look about writes EnemyState, and the next updates turn a jump state into Jump, which
 * the physics step acts on once the enemy is grounded. Taking off stops the walk, follow_jump()
 * watches the height until the rise ends, and resume() then gives the walk back. The flags Jump,
 * JumpInProgress, JumpFromBeginningToEnd and StopWalking are shared by all these steps, so their
 * order matters.
 */
#include "extras/platformer2d/walking_enemy.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "extras/platformer2d/vocabulary.hpp"

namespace nw {
namespace {

/// Lets the step in which it takes off count as rising.
constexpr float kTakeOffMargin = 0.1F;
constexpr float kResumeDelay = 0.2F;
constexpr float kGlanceTime = 0.3F;
constexpr int kGlancesBeforeJump = 3;
constexpr int kLooksPerTurnAbout = 3;

}  // namespace

void EnemyMoveAutoScript::describe(Schema<EnemyMoveAutoScript>& schema) {
    schema.inherit<Figure2D>();
    schema.add(MEMBERS(MaxSpeed, JumpForceUp, JumpForceUpForward, GroundCheck, GroundedCheckRadius,
                       EnemyTriggerCollider, JumpThroughWalls, EnemyJumpCollider));
    schema.add(MEMBERS(PlayerFollowing, target, range, EnemyAutoPeriodJumpUp, EnemyAutoJumpUpTimeDelayMin,
                       EnemyAutoJumpUpTimeDelayMax));
    schema.add(MEMBERS(IsInCoRoutineAutoJumpUp, horizontalPositionOld, moveRight, Jump, JumpInProgress,
                       JumpFromBeginningToEnd, EnemyState, StopWalking, highestJumpCoordinate, Grounded, whatIsGround,
                       anim));
    schema.add(MEMBERS(ChangeDirection));
}

void EnemyMoveAutoScript::on_create() {
    anim = sibling<Animator>();
    whatIsGround = ground_layer();
    // Gives the first step an earlier position to compare with.
    horizontalPositionOld = object().local_position().x;
    let_enemies_overlap();
}

void EnemyMoveAutoScript::on_start() { moveRight = random_int(0, 2) == 0; }

void EnemyMoveAutoScript::on_update() {
    // EnemyState keeps its jump value until resume() ends, so this sets Jump again in each update
    // of the jump. That also makes settled() false, which keeps state points and a waiting
    // look_around() from interfering.
    if (EnemyState == EnemyStates::JUMP_UP || EnemyState == EnemyStates::JUMP_FORWARD) Jump = true;
    anim->set_bool(EnemyAWConst::GROUND, Grounded);
    anim->set_bool(EnemyAWConst::JUMP, !Grounded);
    anim->set_bool(EnemyAWConst::WALK, Grounded && !StopWalking);
}

void EnemyMoveAutoScript::on_fixed_update() {
    // Must come first: the tests below, and settled() between physics steps, rely on this result.
    Grounded = touches_ground(*GroundCheck, GroundedCheckRadius, whatIsGround);
    if (Jump && Grounded && !JumpFromBeginningToEnd && !JumpInProgress) take_off();
    // Not an else of the line above: a jump that has just begun is followed in the same step,
    // where kTakeOffMargin makes it count as rising.
    if (JumpInProgress) {
        follow_jump();
    } else if (Grounded && !StopWalking) {
        walk();
    }
}

void EnemyMoveAutoScript::walk() {
    step_and_face((moveRight ? kRight : -kRight) * MaxSpeed * delta_time(), Space::Own, horizontalPositionOld);
    // This runs in each walking step, so the flag is needed to keep a single look_around() waiting
    // instead of one more per step.
    if (EnemyAutoPeriodJumpUp && settled() && !IsInCoRoutineAutoJumpUp) {
        IsInCoRoutineAutoJumpUp = true;
        start(look_around());
    }
}

void EnemyMoveAutoScript::take_off() {
    Jump = false;
    JumpFromBeginningToEnd = JumpInProgress = StopWalking = true;
    // With a take-off at y = 2 the mark is 1.9, so follow_jump() sees 2 > 1.9 and raises the mark
    // to 2. Without the margin the jump would end before the force had moved the body. Both
    // methods must measure in the same local frame.
    highestJumpCoordinate = object().local_position().y - kTakeOffMargin;
    Rigidbody2D& body = *sibling<Rigidbody2D>();
    if (EnemyState == EnemyStates::JUMP_FORWARD) {
        // Walking is stopped during the jump, so this velocity is what carries the enemy forward.
        body.velocity = {facing() * MaxSpeed, 0};
        body.add_force({0, JumpForceUpForward});
    } else if (EnemyState == EnemyStates::JUMP_UP) {
        body.velocity = Vec2(0);
        body.add_force({0, JumpForceUp});
    }
}

void EnemyMoveAutoScript::follow_jump() {
    const float height = object().local_position().y;
    JumpInProgress = height > highestJumpCoordinate;
    // The call that finds the rise over also switches the collider on again, so it is solid for
    // the fall.
    if (JumpThroughWalls) EnemyJumpCollider->set_enabled(!JumpInProgress);
    if (JumpInProgress) {
        highestJumpCoordinate = height;
    } else {
        // Reached once per jump, because with JumpInProgress false the physics step no longer
        // calls follow_jump(). The delay counts from the top of the jump and not from the landing,
        // but walk() still waits for Grounded.
        start(resume(kResumeDelay));
    }
}

Routine EnemyMoveAutoScript::resume(float delay) {
    co_await seconds(delay);
    EnemyState = EnemyStates::MOVE_FORWARD;
    StopWalking = JumpFromBeginningToEnd = false;
}

Routine EnemyMoveAutoScript::look_around() {
    co_await seconds(random_float(EnemyAutoJumpUpTimeDelayMin, EnemyAutoJumpUpTimeDelayMax));
    // A state point may have started a jump during the wait. Clearing the flag before giving up
    // lets walk() begin a new wait later.
    if (!settled()) {
        IsInCoRoutineAutoJumpUp = false;
        co_return;
    }
    sibling<Rigidbody2D>()->velocity = Vec2(0);
    StopWalking = true;
    // Has to come before the glances, because ChangeDirection() works from facingRight, which they
    // turn back and forth.
    if (random_int(0, kLooksPerTurnAbout) == 1) ChangeDirection();
    for (int glance = 0; glance < kGlancesBeforeJump; ++glance) {
        Flip();
        co_await seconds(kGlanceTime);
    }
    // Both are set without a pause between them, so take_off() finds JUMP_UP when it acts on Jump
    // and uses the upward force.
    Jump = true;
    EnemyState = EnemyStates::JUMP_UP;
    co_await seconds(kGlanceTime);
    // The fourth flip after three glances makes the number even, so the enemy ends up facing as it
    // did before them.
    Flip();
    IsInCoRoutineAutoJumpUp = false;
}

void EnemyMoveAutoScript::ChangeDirection() {
    // Derived from the facing and not from moveRight, so a second call before the figure has
    // turned gives the same direction instead of undoing the first.
    if (Grounded) moveRight = !facingRight;
}

void EnemyMoveAutoScript::on_trigger_enter_2d(Collider2D& other) {
    if (other.has_tag(EnemyAWConst::FIELD_EDGE)) ChangeDirection();
}

void EnemyMoveAutoScript::DoEnemyStatePointAction(bool jump_up, bool jump_forward, bool move_forward,
                                                  bool change_direction) {
    using enum EnemyStates;
    if (!settled() || JumpFromBeginningToEnd) return;
    List<EnemyStates> choices;
    if (jump_up) choices.push_back(JUMP_UP);
    // When following, either flag can give a jump or a walk, and only the margin differs. With
    // range 0.2, an enemy at y = 3 and a hero at 2.9, this line jumps (2.9 > 2.8) while the next
    // one walks (2.9 is not above 3.2).
    if (jump_forward) choices.push_back(PlayerFollowing ? jump_if_hero_above(-range) : JUMP_FORWARD);
    if (move_forward) choices.push_back(PlayerFollowing ? jump_if_hero_above(range) : MOVE_FORWARD);
    if (change_direction) {
        choices.push_back(MOVE_CHANGEDIRECTION);
        // The turn happens here, whichever choice is picked below.
        ChangeDirection();
    }
    if (choices.empty()) choices = {JUMP_FORWARD, MOVE_FORWARD};
    EnemyState = random_of(choices);
}

EnemyStates EnemyMoveAutoScript::jump_if_hero_above(float margin) {
    // Looked up again on each call until a hero is found. Without one the answer is to walk on.
    if (!target) target = find_tagged(EnemyAWConst::PLAYER);
    const bool above = target && target->position().y > object().position().y + margin;
    return above ? EnemyStates::JUMP_FORWARD : EnemyStates::MOVE_FORWARD;
}

void EnemyStatePointController::describe(Schema<EnemyStatePointController>& schema) {
    schema.add(MEMBERS(Jump_Up, Jump_Forward, Move_Forward, Move_DirectionChange));
}

void EnemyStatePointController::on_trigger_enter_2d(Collider2D& other) {
    const auto walker = other.sibling<EnemyMoveAutoScript>();
    if (!walker || !other.has_tag(EnemyAWConst::ENEMY)) return;
    walker->DoEnemyStatePointAction(Jump_Up, Jump_Forward, Move_Forward, Move_DirectionChange);
}

}  // namespace nw
