/*
 * Runs the hero in two rhythms. Each frame `on_update` senses the ground, drives the animator and
 * notes a wish to jump; each physics step `on_fixed_update` applies the running force and spends
 * that wish. `leap` turns the box collider into a trigger, and `watch_for_apex` makes it solid
 * again once he stops rising. A deadly touch only sets `PlayerDie`, which halts both paths and
 * lets `spin_dead` start one respawn, whose copy takes his place.
 */
#include "extras/platformer2d/hero.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "extras/platformer2d/enemy_life.hpp"
#include "extras/platformer2d/shots.hpp"
#include "extras/platformer2d/vocabulary.hpp"

namespace nw {
namespace {

constexpr float kFootRadius = 0.15F;
constexpr float kMass = 2;
constexpr float kGravityScale = 3;
constexpr float kDrag = 1;
constexpr float kDeathSpinPerFrame = -16;
constexpr float kRespawnDelay = 1;

}  // namespace

void MyPlayerController::describe(Schema<MyPlayerController>& schema) {
    schema.inherit<Figure2D>();
    schema.add(MEMBERS(PlayerPrefab, RespawnPointPrefab, MoveForce, MaxSpeed, JumpForce, GroundCheck, grounded,
                       whatIsGround, anim, highestJumpCoordinate, PlayerBoxCollider, PlayerPolygonCollider));
    schema.add(MEMBERS(PlayerDie, jump, jumpInProgress, horizontal));
}

void MyPlayerController::on_create() {
    anim = sibling<Animator>();
    whatIsGround = ground_layer();
    // Without a parent, the local height that the jump is measured by is his height in the scene.
    object().set_parent({});
    PlayerPolygonCollider = sibling<PolygonCollider2D>();
    // Sets the starting state outright, whatever the template holds, since `leap` and `spin_dead`
    // change these colliders later.
    PlayerPolygonCollider->set_enabled(true);
    PlayerBoxCollider = sibling<BoxCollider2D>();
    PlayerBoxCollider->set_enabled(true);
    PlayerBoxCollider->set_trigger(false);
    // A body that the object already has keeps its own settings.
    if (!sibling<Rigidbody2D>()) add_body();
}

void MyPlayerController::add_body() const {
    auto& body = object().add<Rigidbody2D>();
    body.mass = kMass;
    body.gravity_scale = kGravityScale;
    body.drag = kDrag;
    body.freeze_rotation = true;
    body.interpolate = true;
}

void MyPlayerController::on_update() {
    grounded = touches_ground(*GroundCheck, kFootRadius, whatIsGround);
    if (PlayerDie) return spin_dead();
    animate();
    // The same input serves up and down, so the sign of the axis rules out a press downwards. An
    // axis still at 0 counts as up.
    if (grounded && input().button_went_down(EnemyAWConst::VERTICAL) && input().axis(EnemyAWConst::VERTICAL) >= 0) {
        jump = true;
        highestJumpCoordinate = object().local_position().y;
    }
    if (jumpInProgress) watch_for_apex();
}

void MyPlayerController::animate() const {
    anim->set_bool(EnemyAWConst::GROUND, grounded);
    anim->set_bool(EnemyAWConst::JUMP, !grounded);
    anim->set_float(EnemyAWConst::SPEED, grounded ? std::abs(horizontal) : 0);
}

// A frame without a physics step shows no rise, so his height alone would end the jump under a platform.
void MyPlayerController::watch_for_apex() {
    const float height = object().local_position().y;
    // With a record of 2.0, a height of 2.3 raises it to 2.3. Another frame at 2.3 with an upward
    // velocity keeps the jump going, and 2.2 while falling ends it.
    if (height > highestJumpCoordinate || sibling<Rigidbody2D>()->velocity.y > 0) {
        highestJumpCoordinate = std::max(height, highestJumpCoordinate);
    } else {
        PlayerBoxCollider->set_trigger(false);
        jumpInProgress = false;
    }
}

void MyPlayerController::on_fixed_update() {
    const Ref<Rigidbody2D> body = sibling<Rigidbody2D>();
    // The body is gone once `spin_dead` has run, so it is looked up afresh in each step.
    if (PlayerDie || !body) return;
    run(*body);
    // The exchange comes first, so the wish is cleared even when he is off the ground, and an old
    // press can't cause a jump on a later landing.
    if (std::exchange(jump, false) && grounded) leap(*body);
}

void MyPlayerController::run(Rigidbody2D& body) {
    horizontal = input().axis(EnemyAWConst::HORIZONTAL);
    // The product is negative when he pushes against his motion, so he can brake at any speed. At
    // full input and a limit of 0.05, a velocity of 0.04 still gets the force, and 0.05 gets none.
    if (horizontal * body.velocity.x < MaxSpeed) body.add_force({horizontal * MoveForce, 0});
    body.velocity.x = glm::clamp(body.velocity.x, -MaxSpeed, MaxSpeed);
    // Negative only when input and facing disagree, so with no input he keeps his side.
    if (horizontal * facing() < 0) Flip();
}

void MyPlayerController::leap(Rigidbody2D& body) {
    PlayerBoxCollider->set_trigger(true);
    // Clears earlier motion, so that each jump starts alike: an impulse of 27 on a mass of 2 gives
    // 13.5 upwards.
    body.velocity = Vec2(0);
    body.add_impulse({0, JumpForce});
    jumpInProgress = true;
}

void MyPlayerController::on_trigger_enter_2d(Collider2D& other) {
    if (other.has_tag(EnemyAWConst::ENEMY)) {
        const auto life = other.sibling<EnemyHitAndDieController>();
        // An enemy without this controller kills as well; only one that is blinking spares him.
        if (!life || !life->isBlinking) PlayerDie = true;
    } else if (other.has_tag(EnemyAWConst::SHOT)) {
        PlayerDie = true;
        other.object().destroy();
    }
}

void MyPlayerController::spin_dead() {
    object().rotate({0, 0, kDeathSpinPerFrame * facing()});
    // Runs in each frame after his death, so the body may already be gone.
    if (const auto body = sibling<Rigidbody2D>()) body->destroy();
    PlayerPolygonCollider->set_enabled(false);
    // The flag lets only the first of these frames start the routine.
    if (!std::exchange(respawn_due_, true)) start(respawn());
}

// A template can name neither itself nor a place in the scene, so each hero hands both on to the next.
Routine MyPlayerController::respawn() {
    co_await seconds(kRespawnDelay);
    const Object& copy = copy_of(*PlayerPrefab, RespawnPointPrefab->position(), kNoRotation);
    if (const auto heir = copy.get<MyPlayerController>()) {
        heir->PlayerPrefab = PlayerPrefab;
        heir->RespawnPointPrefab = RespawnPointPrefab;
    }
    // Comes last, as the heir needs both references from this object before it goes.
    object().destroy();
}

void PlayerShotController::describe(Schema<PlayerShotController>& schema) {
    schema.add(MEMBERS(Bullet, myPlayerController));
}

void PlayerShotController::on_update() {
    if (!input().button_went_down(EnemyAWConst::FIRE)) return;
    fire_shot(*Bullet, object(), myPlayerController->facingRight ? ShotState::RIGHT : ShotState::LEFT);
}

}  // namespace nw
