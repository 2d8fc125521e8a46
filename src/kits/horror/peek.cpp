/*
 * Turns the two keys into a wanted lean from -1 to 1, limited by nearby walls, then smooths it and
 * passes it to the rig as this frame's sway.
 */
#include "kits/horror/peek.hpp"

#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "kits/first_person/view_rig.hpp"

namespace nw {
namespace {

constexpr float kHeadRadius = 0.2F;

}  // namespace

void Grel_Peak::describe(Schema<Grel_Peak>& schema) { schema.add(MEMBERS(distance, roll, leanTime)); }

void Grel_Peak::on_start() { rig_ = sibling<ViewRig>(); }

void Grel_Peak::on_update() {
    float wanted = 0;
    if (input().held(Key::Z)) wanted -= room_towards(-1);
    if (input().held(Key::X)) wanted += room_towards(1);
    lean_ = smooth_damp(lean_, wanted, lean_velocity_, leanTime, delta_time());
    rig_->sway({lean_ * distance, 0, 0}, {0, 0, -lean_ * roll});
}

float Grel_Peak::room_towards(float side) const {
    const Object& body = *object().parent();
    const Ray sideways{body.point_to_world({0, object().local_position().y, 0}), body.right() * side};
    const auto wall = raycast(sideways, distance + kHeadRadius, {}, Triggers::Ignore);
    // The head's radius is kept clear of the wall. With the defaults, a wall at 0.425 gives (0.425
    // - 0.2) / 0.45, half a lean.
    return wall ? clamp01((wall->distance - kHeadRadius) / distance) : 1;
}

}  // namespace nw
