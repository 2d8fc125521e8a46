/*
 * Launches shots and keeps them flying. `fire_shot` copies a template and sets one direction flag,
 * which `Projectile2D` turns into steady motion. Two enemy components decide when to fire, one by
 * the hero's position and one by chosen directions. Both wait in a routine, behind a running flag
 * that `on_update` tests, so that waits don't pile up.
 */
#include "extras/platformer2d/shots.hpp"

#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "extras/platformer2d/vocabulary.hpp"

namespace nw {
namespace {

constexpr float kCoolDown = 0.5F;

}  // namespace

void Projectile2D::describe(Schema<Projectile2D>& schema) {
    schema.add(MEMBERS(FlyRight, FlyLeft, FlyUp, FlyDown, maxSpeed));
}

void Projectile2D::on_fixed_update() {
    const Vec3 way = FlyRight ? kRight : FlyLeft ? -kRight : FlyUp ? kUp : FlyDown ? -kUp : Vec3(0);
    object().translate(way * maxSpeed * delta_time());
}

void fire_shot(const Object& shot, const Object& shooter, ShotState way) {
    const Ref<ShootFlying> flight = copy_of(shot, shooter.position(), kNoRotation).get<ShootFlying>();
    // The copy is already in the scene here; without a `ShootFlying` it simply keeps its own
    // flags.
    if (!flight) return;
    // Only adds a flag. As right is tested first in flight, the template should have no flag set,
    // or its own may win over this aim.
    switch (way) {
        case ShotState::LEFT: flight->FlyLeft = true; break;
        case ShotState::RIGHT: flight->FlyRight = true; break;
        case ShotState::UP: flight->FlyUp = true; break;
        case ShotState::DOWN: flight->FlyDown = true; break;
    }
}

void EnemyAutoShootController::describe(Schema<EnemyAutoShootController>& schema) {
    schema.add(MEMBERS(FireObject, EnemyAutoShotRandomTimeMin, EnemyAutoShotRandomTimeMax, target, range,
                       CoRoutineIsRunning, horizontalPositionOld, fireRight, DoFire));
}

void EnemyAutoShootController::on_update() {
    if (!CoRoutineIsRunning && CheckPlayerIsInVisionField()) DoFire();
}

bool EnemyAutoShootController::CheckPlayerIsInVisionField() {
    if (!target) target = find_tagged(EnemyAWConst::PLAYER);
    if (!target) return false;
    const Vec3 here = object().position();
    // The hero drops his parent when he is created, so his local y can be compared with a scene
    // height. The limit itself is out: at a range of 0.2, a difference of 0.1 passes and 0.2
    // doesn't.
    if (std::abs(target->local_position().y - here.y) >= range) return false;
    const bool hero_to_the_right = target->position().x >= here.x;
    // Compares with the x noted at the last physics step. With the hero at 5, moving from 1.98 to
    // 2 is an approach; standing still at 2 is not.
    const bool approaching = hero_to_the_right ? here.x > horizontalPositionOld : here.x < horizontalPositionOld;
    if (approaching) fireRight = hero_to_the_right;
    return approaching;
}

void EnemyAutoShootController::DoFire() {
    // Set before the routine starts, so the next frame finds it busy.
    CoRoutineIsRunning = true;
    start(shoot());
}

Routine EnemyAutoShootController::shoot() {
    co_await seconds(random_float(EnemyAutoShotRandomTimeMin, EnemyAutoShotRandomTimeMax));
    // Looks again, because the hero may have left or changed sides during the wait. Without a shot
    // the cool-down still runs, so with the default times a round takes 0.6 to 1 second.
    if (CheckPlayerIsInVisionField()) fire_shot(*FireObject, object(), fireRight ? ShotState::RIGHT : ShotState::LEFT);
    co_await seconds(kCoolDown);
    CoRoutineIsRunning = false;
}

void EnemyHorizontalVerticalAutoShoot::describe(Schema<EnemyHorizontalVerticalAutoShoot>& schema) {
    schema.add(MEMBERS(Shot, ShotAfterTimeMin, ShotAfterTimeMax, ShotLeft, ShotRight, ShotUp, ShotDown));
    schema.add(MEMBERS(CoRoutineIsRunningLeft, CoRoutineIsRunningRight, CoRoutineIsRunningUp, CoRoutineIsRunningDown));
}

void EnemyHorizontalVerticalAutoShoot::on_update() {
    keep_firing(ShotLeft, CoRoutineIsRunningLeft, ShotState::LEFT);
    keep_firing(ShotRight, CoRoutineIsRunningRight, ShotState::RIGHT);
    keep_firing(ShotUp, CoRoutineIsRunningUp, ShotState::UP);
    keep_firing(ShotDown, CoRoutineIsRunningDown, ShotState::DOWN);
}

void EnemyHorizontalVerticalAutoShoot::keep_firing(bool wanted, bool& running, ShotState way) {
    if (!wanted || running) return;
    running = true;
    start(shoot(way, running));
}

// `running` is a reference that outlives the wait, so it must name a field of this component,
// never a local of the caller.
Routine EnemyHorizontalVerticalAutoShoot::shoot(ShotState way, bool& running) {
    co_await seconds(random_float(ShotAfterTimeMin, ShotAfterTimeMax));
    fire_shot(*Shot, object(), way);
    // Frees this direction for the next frame's `keep_firing`. Unsetting the direction during the
    // wait doesn't call off the shot already due.
    running = false;
}

}  // namespace nw
