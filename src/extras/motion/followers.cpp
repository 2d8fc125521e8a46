/*
 * Steers objects towards a goal that is read again as they move: a target's place, a named path or
 * the next point of a list. The followers and the point list close in by a share of what is left,
 * so they slow down as they arrive, while the tether sets the exact distance at once. The path
 * runner hands its motion to a tween and starts again when that calls back.
 */
#include "extras/motion/followers.hpp"

#include "engine/core/schema.hpp"
#include "kits/path_tween/path_tween.hpp"

namespace nw {
namespace {

constexpr float kPauseBetweenRuns = 0.1F;
constexpr float kShareOfWayPerFrame = 0.01F;
constexpr float kQuarterTurn = 90;

/// Component by component, along the shorter arc. Unlike `mix`, it starts a wide turn gently.
Quat mix_linearly(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation, so flipping the sign on a negative dot
    // product picks the shorter arc. The blend is shorter than unit length and has to be
    // normalized.
    return glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, clamp01(t)));
}

}  // namespace

void FollowController::describe(Schema<FollowController>& schema) {
    schema.add(MEMBERS(Target, DampTime, ApplyTargetRotation, RotationDampTime, UpdateMode, velocity));
}

void FollowController::on_start() {
    if (Target) object().set_position(goal());
}

void FollowController::follow_if(Timing now) {
    // Both the late and the fixed update call this, and UpdateMode lets one of them through, so
    // the smoothing advances once per step.
    if (UpdateMode != now || !Target) return;
    object().set_position(smooth_damp(object().position(), goal(), velocity, DampTime, delta_time()));
    const Quat facing = ApplyTargetRotation ? Target->local_rotation() : kNoRotation;
    object().set_rotation(mix_linearly(object().rotation(), facing, RotationDampTime));
}

void RotateTowards::describe(Schema<RotateTowards>& schema) {
    schema.add(MEMBERS(Target, DistToTarget, m_lockedTargetDistance, m_lockedDistToTarget, UnlockDistanceToTarget));
    schema.add_as("LockDistanceToTarget",
                  static_cast<void (RotateTowards::*)(float)>(&RotateTowards::LockDistanceToTarget));
    schema.add_as("LockPresentDistanceToTarget",
                  static_cast<void (RotateTowards::*)()>(&RotateTowards::LockDistanceToTarget));
}

void RotateTowards::LockDistanceToTarget(float distance) {
    m_lockedDistToTarget = distance;
    m_lockedTargetDistance = true;
}

void RotateTowards::LockDistanceToTarget() {
    if (Target) {
        LockDistanceToTarget(glm::length(to_target()));
    } else {
        // With no target there is no distance to measure, so an earlier lock is dropped too.
        UnlockDistanceToTarget();
    }
}

void RotateTowards::on_update() {
    if (!Target) return;
    const Vec2 way = to_target();
    DistToTarget = glm::length(way);
    // A target straight below gives -90 degrees, and the quarter turn makes that 0: an unturned
    // object already has its underside towards it.
    object().set_euler({0, 0, glm::degrees(std::atan2(way.y, way.x)) + kQuarterTurn});
    if (!m_lockedTargetDistance) return;
    // With the target at x = 10, the object at 0 and a locked distance of 4, the object is put at
    // x = 6. Its z is kept.
    object().set_position({Vec2(Target->position()) - normalized(way) * m_lockedDistToTarget, object().position().z});
}

void PathRunner::describe(Schema<PathRunner>& schema) {
    schema.add(MEMBERS(test, pathName, iTwenType, playtime, iTweenEnd));
}

Routine PathRunner::run_path() {
    co_await seconds(kPauseBetweenRuns);
    // The tween calls iTweenEnd by name when it is done, and that starts this routine again, so
    // the runs repeat with a pause before each.
    PathTween::move_along(
        object(),
        {.path = NamedPath::nodes_of(pathName), .easetype = iTwenType, .time = playtime, .oncomplete = "iTweenEnd"});
}

void Move::describe(Schema<Move>& schema) {
    schema.add(MEMBERS(points, orients, accuracy, currentPosiition, targetPos, targetOr, indexp, indexo));
}

void Move::on_start() {
    targetPos = points[0];
    targetOr = orients[0];
    indexp = indexo = 0;
}

// At the end of the points it heads for the first again, but leaves its count there: it stays at the first.
void Move::on_update() {
    currentPosiition = object().position();
    const Vec3 way = targetPos - currentPosiition;
    // Both sides are squared: an accuracy of 0.01 means within 0.1. The comparison is strict, so
    // with 0 no point ever counts as reached.
    if (glm::dot(way, way) < accuracy) {
        if (const int next = indexp + 1; next == points.count()) {
            targetPos = points[0];
        } else {
            targetPos = points[indexp = next];
        }
        // The turns are counted against the points, so orients needs at least as many entries as
        // points.
        if (const int next = indexo + 1; next == points.count()) {
            targetOr = orients[0];
        } else {
            targetOr = orients[indexo = next];
        }
    }
    object().set_position(mix(currentPosiition, targetPos, kShareOfWayPerFrame));
    object().set_rotation(mix_linearly(object().rotation(), from_euler(targetOr), kShareOfWayPerFrame));
}

}  // namespace nw
