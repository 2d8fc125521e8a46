/*
 * Moves two kinds of enemy in the physics step, both through `step_and_face`. For a bouncer,
 * `BounceTrigger` reports contacts through `Bounce`, `on_update` turns one report into new
 * directions, and `on_fixed_update` repeats that step until the next bounce. A walker heads for
 * its current waypoint and changes the index when it is close.
 */
#include "extras/platformer2d/roaming_enemies.hpp"

#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "extras/platformer2d/vocabulary.hpp"

namespace nw {
namespace {

constexpr int kBounceSides = 3;
/// A bouncer's step is turned so far about the vertical, which shortens it in the picture and drifts it in depth.
constexpr float kBounceSkew = 45;
constexpr float kWaypointRadius = 0.1F;

}  // namespace

void EnemyBounceWalkScript::describe(Schema<EnemyBounceWalkScript>& schema) {
    schema.inherit<Figure2D>();
    schema.add(
        MEMBERS(Speed, direction1, direction2, top, bottom, front, horizontalPositionOld, lastDirection, lastPosition));
}

void EnemyBounceWalkScript::on_create() {
    using enum BounceTarget;
    let_enemies_overlap();
    lastDirection = static_cast<BounceTarget>(random_int(0, kBounceSides));
    // Stages the start as a bounce off the chosen side, so the first `on_update` sets the
    // directions; until then both keep their initial values.
    Bounce(lastDirection == TOP, lastDirection == BOTTOM, lastDirection == FRONT);
}

void EnemyBounceWalkScript::Bounce(bool at_top, bool at_bottom, bool at_front) {
    top = at_top;
    bottom = at_bottom;
    front = at_front;
}

void EnemyBounceWalkScript::on_update() {
    // Top goes before bottom, and bottom before front. A flag passed over stays due for the next
    // frame, unless `Bounce` replaces it.
    if (std::exchange(top, false)) {
        rebound(BounceTarget::TOP, facing(), false);
    } else if (std::exchange(bottom, false)) {
        rebound(BounceTarget::BOTTOM, facing(), true);
    } else if (std::exchange(front, false)) {
        // A front bounce reverses the way across but keeps the vertical one. `climbing` must be
        // asked before `rebound` overwrites the last side and place.
        rebound(BounceTarget::FRONT, -facing(), climbing());
    }
}

bool EnemyBounceWalkScript::climbing() const {
    // After a front bounce the side tells nothing about up or down, so the height decides: last
    // bounce at y 2 and now at 2.5 means climbing. After the top it is sinking, after the bottom
    // rising.
    if (lastDirection == BounceTarget::FRONT) return object().position().y >= lastPosition.y;
    return lastDirection == BounceTarget::BOTTOM;
}

void EnemyBounceWalkScript::rebound(BounceTarget side, float across, bool upwards) {
    direction1 = kRight * across * Speed;
    direction2 = (upwards ? kUp : -kUp) * Speed;
    lastDirection = side;
    lastPosition = object().position();
}

void EnemyBounceWalkScript::on_fixed_update() {
    // At a skew of 45, a step of 0.05 across shows as about 0.035 in x, while the vertical part
    // stays whole.
    step_and_face(turn_about(kUp, kBounceSkew) * (direction1 + direction2), Space::World, horizontalPositionOld);
}

void BounceTrigger::describe(Schema<BounceTrigger>& schema) { schema.add(MEMBERS(Top, Bottom, Front, bounceScript)); }

void BounceTrigger::on_trigger_stay_2d(Collider2D& other) {
    const bool bounds =
        other.has_tag(EnemyAWConst::FIELD_EDGE) || other.object().layer() == layer_named(EnemyAWConst::GROUND);
    if (bounds && bounceScript) bounceScript->Bounce(Top, Bottom, Front);
}

void EnemyWaypointWalker::describe(Schema<EnemyWaypointWalker>& schema) {
    schema.inherit<Figure2D>();
    schema.add(
        MEMBERS(WaypointPositions, speed, currentWaypoint, targetPositionDelta, moveDirection, horizontalPositionOld));
}

void EnemyWaypointWalker::on_fixed_update() {
    horizontalPositionOld = object().position().x;
    if (WaypointPositions.empty()) return;
    targetPositionDelta = WaypointPositions[currentWaypoint]->position() - object().position();
    if (glm::length(targetPositionDelta) <= kWaypointRadius) {
        // Wraps round: of three waypoints, index 2 is followed by 0. This step still uses the old
        // delta, and the new waypoint counts from the next one.
        currentWaypoint = (currentWaypoint + 1) % WaypointPositions.count();
    }
    Move();
}

void EnemyWaypointWalker::Move() {
    // Normalising makes the pace independent of the distance: a delta of (3, 4, 0) at speed 1
    // gives (0.6, 0.8, 0).
    moveDirection = normalized(targetPositionDelta) * speed;
    step_and_face(moveDirection * delta_time(), Space::World, horizontalPositionOld);
}

}  // namespace nw
