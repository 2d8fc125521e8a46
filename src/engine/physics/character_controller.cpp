/*
 * Turns a wanted velocity into one frame of walking. After adding knock-back and the escape from
 * intruders, walk splits the frame into strides, each a level move followed by follow_ground,
 * which deals with gravity, landing and ceilings. The feet are tracked apart from the object:
 * step_lag_ keeps the height between them across frames, so the object eases over a step that the
 * feet have already taken.
 */
#include "engine/physics/character_controller.hpp"

#include "engine/core/schema.hpp"
#include "engine/physics/capsule_mover.hpp"
#include "engine/physics/rigidbody.hpp"

namespace nw {
namespace {

constexpr float kPersonRadius = 0.3F;
constexpr float kPersonHeight = 1.75F;
constexpr float kFastestFall = 40;
/// How fast a door, or anything else that has got into the capsule, shoves it away.
constexpr float kShoveSpeed = 2.5F;
constexpr float kKnockBackFriction = 12;
/// The object catches up with the feet after a step at this rate a second, and at least at that speed.
constexpr float kStepEasing = 12;
constexpr float kLeastEasingSpeed = 0.1F;
/// Making less of its way than this, the character is held up and stays exactly where it is.
constexpr float kLeastProgress = 0.05F;
constexpr float kLevelTolerance = 1e-4F;

}  // namespace

CharacterController::CharacterController() {
    radius = kPersonRadius;
    height = kPersonHeight;
    centre = kUp * kPersonHeight / 2.0F;
    proxy().character = true;
}

void CharacterController::describe(Schema<CharacterController>& schema) {
    schema.inherit<CapsuleCollider>();
    schema.add(MEMBERS(step_height, slope_limit, gravity_scale));
}

Vec3 CharacterController::velocity() const {
    // The frame of grace gives an answer to code that asks before this frame's walk has run.
    const bool walked_lately = running() && game_time().frame - last_walk_frame_ <= 1;
    return walked_lately ? velocity_ : Vec3(0);
}

void CharacterController::walk(Vec3 wanted_velocity) {
    const float delta = delta_time();
    if (!running() || delta <= 0) return;
    // The lag belongs to the place where walk left the object, so a move from outside cancels it.
    if (object().position() != last_position_) step_lag_ = 0;

    const Vec3 wish = (Vec3(wanted_velocity.x, 0, wanted_velocity.z) + take_knock_back(delta)) * delta;
    CapsuleMover mover(*this, glm::length(wish) + (kShoveSpeed + std::abs(rise_speed_)) * delta);
    const Vec3 start = object().position() + mover.feet_offset() + kUp * step_lag_;
    const Vec3 travel = wish + move_towards(Vec3(0), mover.find_intruders(start), kShoveSpeed * delta);

    const float distance = glm::length(travel) + std::abs(rise_speed_) * delta;
    // A distance of 0.2 with a longest stride of 0.09 gives 1 + 2 = 3 strides. Standing still
    // gives one, so the ground is still checked.
    const int strides = 1 + static_cast<int>(distance / mover.longest_stride());
    const float share = 1.0F / static_cast<float>(strides);
    Vec3 feet = start;
    for (int stride = 0; stride < strides; ++stride) {
        const Vec3 end = mover.stride(feet, travel * share);
        if (glm::distance(end, feet) > glm::length(travel) * share * kLeastProgress) feet = end;
        follow_ground(mover, feet, delta * share);
    }

    const float old_lag = step_lag_;
    ease_over_steps(grounded_ ? feet.y - start.y : 0, delta);
    // The object gets the feet's move less the growth in lag. For a step up of 0.3 with no old lag
    // and a delta of 0.02, the new lag is about 0.234, so the object rises by 0.066.
    object().set_position(object().position() + (feet - start) + kUp * (old_lag - step_lag_));
    last_position_ = object().position();
    velocity_ = {(feet.x - start.x) / delta, rise_speed_, (feet.z - start.z) / delta};
    last_walk_frame_ = game_time().frame;
}

Vec3 CharacterController::take_knock_back(float delta) {
    const Ref<Rigidbody> body = sibling<Rigidbody>();
    if (!body) return Vec3(0);
    if (body->kinematic) body->velocity = Vec3(0);
    // The vertical part is handed over once and then left to gravity. The level part stays in the
    // body and wears off by friction, while this frame uses its value from before the friction.
    rise_speed_ += std::exchange(body->velocity.y, 0);
    return std::exchange(body->velocity, move_towards(body->velocity, Vec3(0), kKnockBackFriction * delta));
}

void CharacterController::follow_ground(const CapsuleMover& mover, Vec3& feet, float delta) {
    const float next_speed = std::max(rise_speed_ - kGravity * gravity_scale * delta, -kFastestFall);
    // The mean of both speeds is exact under constant gravity, so the height of a jump hardly
    // depends on the frame rate.
    const float rise = (rise_speed_ + next_speed) / 2 * delta;
    // Ground is not sought while rising, or a jump would be pulled back at its start. On the
    // ground the search goes a whole step down, to follow stairs; in the air, only as far as this
    // stride falls.
    const auto ground = rise > 0 ? std::nullopt : mover.ground_below(feet, grounded_ ? step_height : -rise);
    grounded_ = ground.has_value();
    if (grounded_) {
        if (std::abs(*ground - feet.y) > kLevelTolerance) feet.y = *ground;
        rise_speed_ = 0;
    } else if (rise > 0 && !mover.has_headroom(feet, rise)) {
        rise_speed_ = 0;
    } else {
        feet.y += rise;
        rise_speed_ = next_speed;
    }
}

void CharacterController::ease_over_steps(float climb, float delta) {
    const float lag = std::clamp(step_lag_ + climb, -step_height, step_height);
    // The decay alone would never quite reach zero; the constant speed finishes it.
    step_lag_ = move_towards(lag * std::exp(-kStepEasing * delta), 0, kLeastEasingSpeed * delta);
}

}  // namespace nw
