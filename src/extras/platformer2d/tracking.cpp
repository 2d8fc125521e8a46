/*
 * Zooms a camera while the hero is in an area, steers a body by the keys, and lets other bodies
 * keep pace with a target. A follower of type `Background` looks for the tagged object at its
 * start, and one of type `Object` takes it on entering its trigger and drops it on leaving. In
 * each physics step one kind of follower scales the target's velocity, and the other scales the
 * distance it has moved since the step before.
 */
#include "extras/platformer2d/tracking.hpp"

#include <array>

#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "extras/platformer2d/vocabulary.hpp"

namespace nw {
namespace {

constexpr const char* kSteeredTag = "MoveObjectCtr";
constexpr const char* kRespawnedHero = "Hero(Clone)";
// Waited one after another, so the searches fall at about 0, 0.3, 0.9 and 1.8 seconds after the
// routine begins.
constexpr std::array kSearchIntervals{0.3F, 0.6F, 0.9F};
constexpr float kLeastMove = 1e-5F;

}  // namespace

void SmoothCameraSize::describe(Schema<SmoothCameraSize>& schema) {
    schema.add(MEMBERS(interpolateCam, endSize, t, ZoomTime, ZoomSize, SaveCameraSize, PlayerColl));
}

void SmoothCameraSize::on_create() {
    endSize = ZoomSize;
    SaveCameraSize = interpolateCam->orthographic_size;
}

void SmoothCameraSize::on_trigger_enter_2d(Collider2D& other) {
    SaveCameraSize = interpolateCam->orthographic_size;
    if (is_hero(other)) PlayerColl = true;
}

void SmoothCameraSize::on_update() {
    if (!PlayerColl) return;
    // At a `ZoomTime` of 2, `t` grows from 0 to 1 in half a second.
    t += delta_time() * ZoomTime;
    interpolateCam->orthographic_size = smooth_step(SaveCameraSize, endSize, t);
}

void SmoothCameraSize::on_trigger_exit_2d(Collider2D& other) {
    if (!is_hero(other)) return;
    PlayerColl = false;
    // Finishes the zoom at once if the hero leaves early, since no later frame will do it: the
    // area is destroyed next.
    interpolateCam->orthographic_size = endSize;
    object().destroy();
}

void MoveCtrVelocity::describe(Schema<MoveCtrVelocity>& schema) { schema.add(MEMBERS(rb, speed)); }

void MoveCtrVelocity::on_start() { rb = sibling<Rigidbody2D>(); }

void MoveCtrVelocity::on_update() {
    const Vec2 keys{input().raw_axis(EnemyAWConst::HORIZONTAL), input().raw_axis(EnemyAWConst::VERTICAL)};
    // Replaces the velocity in each frame, so the body stops when the keys are released. Keys of
    // (1, 1) at speed 2 give (2, 2).
    rb->velocity = keys * speed;
}

void Follower2D::describe(Schema<Follower2D>& schema) { schema.add(MEMBERS(rb, curType, targetObject, moveSpeed)); }

void Follower2D::on_start() { rb = sibling<Rigidbody2D>(); }

bool Follower2D::attaches_to(const Collider2D& other) const {
    // A `Background` follower never attaches or lets go by its trigger.
    return curType == FollowType::Object && other.has_tag(kSteeredTag);
}

void Follower2D::set_velocity(Vec2 velocity) const { rb->velocity = velocity; }

void Follower2D::let_go() {
    targetObject = {};
    // Without this the body would go on with the last velocity it was given.
    set_velocity(Vec2(0));
}

void FollowMoveObjectVelocity::describe(Schema<FollowMoveObjectVelocity>& schema) {
    schema.inherit<Follower2D>();
    schema.add(MEMBERS(targetRb));
}

void FollowMoveObjectVelocity::on_start() {
    // Must run, as the base finds the `rb` that `set_velocity` writes to.
    Follower2D::on_start();
    if (curType != FollowType::Background) return;
    targetObject = find_tagged(kSteeredTag);
    if (targetObject) targetRb = targetObject->get<Rigidbody2D>();
}

void FollowMoveObjectVelocity::on_fixed_update() {
    if (curType == FollowType::Object) {
        if (!targetObject) return;
        // Stops while the target lacks the tag but keeps hold of it, so following resumes if the
        // tag returns.
        if (!targetObject->has_tag(kSteeredTag)) return set_velocity(Vec2(0));
    }
    if (targetRb) set_velocity(targetRb->velocity * moveSpeed);
}

void FollowMoveObjectVelocity::on_trigger_enter_2d(Collider2D& other) {
    if (!attaches_to(other)) return;
    targetObject = &other.object();
    targetRb = targetObject->get<Rigidbody2D>();
}

void FollowMoveObjectVelocity::on_trigger_exit_2d(Collider2D& other) {
    if (!attaches_to(other)) return;
    // `let_go` knows only the base's fields, so this one is cleared here.
    targetRb = {};
    let_go();
}

void FollowMoveObjectTransform::describe(Schema<FollowMoveObjectTransform>& schema) {
    schema.inherit<Follower2D>();
    schema.add(MEMBERS(Cont_Axis_X, velocitySpeed, PlayerAttach_Collision, PlayerFollow_Collision, oriTartgetV,
                       newTartgetV, move));
}

void FollowMoveObjectTransform::on_start() {
    start(HeroClone_Save_Wait());
    // Hides the base's `on_start`, so it is called by name to get `rb`.
    Follower2D::on_start();
    if (curType != FollowType::Background) return;
    targetObject = find_tagged(kSteeredTag);
    if (targetObject) attach(*targetObject);
}

Routine FollowMoveObjectTransform::HeroClone_Save_Wait() {
    targetObject = find(kRespawnedHero);
    for (const float interval : kSearchIntervals) {
        co_await seconds(interval);
        targetObject = find(kRespawnedHero);
    }
}

void FollowMoveObjectTransform::attach(Object& target) {
    targetObject = &target;
    // Starts the measurement at the target's present place. Otherwise the first step would take
    // the distance from an older point for motion.
    oriTartgetV = target.position();
}

void FollowMoveObjectTransform::on_fixed_update() {
    if (!targetObject) return;
    newTartgetV = targetObject->position();
    // Old place minus new, so it points against the motion, and the negative default of
    // `velocitySpeed` turns it back. From x 1 to 1.1 it is -0.1; times -20 and a `moveSpeed` of 1,
    // that gives a velocity of 2.
    const Vec3 moved = std::exchange(oriTartgetV, newTartgetV) - newTartgetV;
    // Tiny shifts count as rest, so rounding doesn't keep the body creeping.
    if (glm::length(moved) < kLeastMove) {
        set_velocity(Vec2(0));
    } else if (!PlayerAttach_Collision) {
        // The displacement along the chosen axis, and in depth.
        move = moved * (Cont_Axis_X ? Vec3(1, 0, 1) : Vec3(0, 1, 1));
        // Depth is in `move` but is dropped here, as the body moves in two dimensions.
        set_velocity(Vec2(move) * static_cast<float>(velocitySpeed) * moveSpeed);
    }
}

void FollowMoveObjectTransform::on_trigger_enter_2d(Collider2D& other) {
    if (attaches_to(other)) attach(other.object());
    // Tested apart from `attaches_to`, so it holds for both follow types.
    if (PlayerAttach_Collision && other.has_tag("PlayerFollow")) {
        PlayerFollow_Collision = true;
        start(HeroClone_Save_Wait());
    }
}

void FollowMoveObjectTransform::on_trigger_exit_2d(Collider2D& other) {
    if (!attaches_to(other)) return;
    if (PlayerAttach_Collision) start(HeroClone_Save_Wait());
    let_go();
    oriTartgetV = Vec3(0);
}

}  // namespace nw
