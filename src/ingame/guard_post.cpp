#include "ingame/guard_post.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/schema.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/collider.hpp"
#include "ingame/axe_ghost.hpp"
#include "kits/horror/hiding.hpp"

namespace nw {
namespace {

/// The agent stops an axe's length short of where it is sent; this much more still counts as being there.
constexpr float kArrivalMargin = 0.1F;

}  // namespace

void GuardPost::describe(Schema<GuardPost>& schema) {
    schema.add(MEMBERS(guard, points, search_time, rest_time, walk_speed, walk_clip_speed, roar, drag));
}

void GuardPost::on_create() { home_ = guard->object().position(); }

// After a continue he comes back at his post, and not where he stood over the player.
void GuardPost::on_enable() {
    intruder_ = {};
    if (guard) guard->object().set_position(home_);
}

void GuardPost::on_trigger_stay(Collider& other) {
    if (other.has_tag("Player")) intruder_ = &other.object();
}

void GuardPost::on_trigger_exit(Collider& other) {
    if (other.has_tag("Player")) intruder_ = {};
}

bool GuardPost::sees_intruder() const {
    if (!intruder_) return false;
    const Ref<Grel_Hiding> cover = intruder_->get<Grel_Hiding>();
    return !cover || !cover->Hiding;
}

void GuardPost::on_update() {
    if (!guard || guard->Dead) {
        end_watch();
    } else if (sees_intruder()) {
        if (!guard->b_PlayerMeet) set_on_intruder();
        face_intruder();
    } else if (!watch_.running()) {
        call_off();
    }
}

void GuardPost::set_on_intruder() {
    end_watch();
    guard->b_PlayerMeet = true;
    guard->free = true;
    if (!roar->playing()) roar->play();
}

// His agent turns him only as he walks, and he may come to a halt side-on, round the corner of a pillar.
void GuardPost::face_intruder() const {
    const NavAgent& legs = *guard->sibling<NavAgent>();
    if (legs.velocity() != Vec3(0)) return;
    Object& body = guard->object();
    const Quat facing = look_rotation((intruder_->position() - body.position()) * Vec3(1, 0, 1));
    body.set_rotation(rotate_towards(body.rotation(), facing, legs.turn_speed * delta_time()));
}

void GuardPost::call_off() {
    guard->b_PlayerMeet = false;
    guard->free = false;
    guard->lower_weapon();
    guard->sibling<AudioSource>()->stop();
    watch_ = start(keep_watch());
}

void GuardPost::end_watch() {
    watch_.stop();
    if (drag) drag->stop();
}

Routine GuardPost::keep_watch() {
    const Ref<NavAgent> legs = guard->sibling<NavAgent>();
    for (float pause = search_time;; pause = rest_time) {
        stand_still();
        co_await seconds(pause);
        legs->set_destination(next_point());
        while (legs->remaining_distance() > legs->stopping_distance + kArrivalMargin) {
            trudge();
            co_await next_frame();
        }
    }
}

Vec3 GuardPost::next_point() {
    if (points.empty()) return home_;
    return points[std::exchange(next_point_, (next_point_ + 1) % points.count())]->position();
}

void GuardPost::stand_still() const {
    guard->sibling<NavAgent>()->speed = 0;
    guard->sibling<Animation>()->cross_fade("Idle2");
    drag->stop();
}

void GuardPost::trudge() const {
    guard->sibling<NavAgent>()->speed = walk_speed;
    Animation& clips = *guard->sibling<Animation>();
    clips.state("Walk").speed = walk_speed / walk_clip_speed;
    clips.cross_fade("Walk");
    if (!drag->playing()) drag->play();
}

}  // namespace nw
