/*
 * Moves an object along a path of corners, a frame at a time. `set_destination` only stores the
 * goal; `plan` finds a path when the goal has drifted or the object was moved from outside.
 * `on_update` then sets the pace, advances along the corners, turns the object and puts it on the
 * ground, in that order, since each step uses the result of the one before.
 */
#include "engine/navigation/nav_agent.hpp"

#include <limits>

#include "engine/core/schema.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/navigation/pathfinder.hpp"

namespace nw {
namespace {

/// A destination that has moved by less than this, or than that share of the way still to go, keeps its path.
constexpr float kLeastDrift = 0.02F;
// With 10 metres to go, a goal may drift by 0.32 metres before a new path is sought. So chasing a
// distant moving target does not cost a search every frame.
constexpr float kDriftPerMetre = 0.03F;

Vec3 level(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

void NavAgent::describe(Schema<NavAgent>& schema) {
    schema.add(MEMBERS(speed, acceleration, turn_speed, stopping_distance, auto_braking));
    schema.add(MEMBERS(set_destination, stop, resume));
}

void NavAgent::set_destination(Vec3 destination) {
    if (enabled()) destination_ = destination;
}

float NavAgent::remaining_distance() {
    if (!destination_) return 0;
    return plan() ? path_length() : std::numeric_limits<float>::infinity();
}

void NavAgent::on_disable() {
    destination_.reset();
    planned_for_.reset();
    corners_.clear();
    pace_ = 0;
}

// The agent keeps exactly to its path, which lies on the mesh: so it can neither get stuck nor circle its goal.
void NavAgent::on_update() {
    const float delta = delta_time();
    // A stopped agent is tested first, so it looks for no path while it stands.
    if (stopped_ || !plan() || corners_.empty()) {
        pace_ = 0;
        return;
    }
    const float way_to_go = std::max(path_length() - stopping_distance, 0.0F);
    adjust_pace(way_to_go, delta);
    // Capped so that a long frame cannot overrun the stopping distance.
    advance(std::min(pace_ * delta, way_to_go));
    face_heading(delta);

    const Pathfinder* ground = scene_navigation().pathfinder();
    object().set_position({on_path_.x, ground ? ground->height_at(on_path_) : on_path_.y, on_path_.z});
    // Read back rather than taken from the value just set, so that `plan` sees a difference only
    // when something else has moved the object.
    last_position_ = object().position();
}

bool NavAgent::plan() {
    if (!destination_ || !scene_navigation().open_to_agents()) return false;
    const bool displaced = object().position() != last_position_;
    if (planned_for_ && !displaced &&
        glm::distance(*planned_for_, *destination_) < kLeastDrift + kDriftPerMetre * path_length()) {
        return true;
    }
    const NavPath path = find_path(object().position(), *destination_);
    on_path_ = path.corners.front();
    // Leaves out the start and reverses the rest, so that the next corner can be popped off the
    // end: A, B, C becomes C, B with `on_path_` at A.
    corners_.assign(path.corners.rbegin(), path.corners.rend() - 1);
    planned_for_ = destination_;
    last_position_ = object().position();
    return true;
}

float NavAgent::path_length() const {
    float length = 0;
    Vec3 from = on_path_;
    for (auto corner = corners_.rbegin(); corner != corners_.rend(); ++corner) {
        length += glm::distance(std::exchange(from, *corner), *corner);
    }
    return length;
}

void NavAgent::adjust_pace(float way_to_go, float delta) {
    pace_ = move_towards(pace_, std::max(speed, 0.0F), acceleration * delta);
    // The highest pace from which the agent can still brake in the way left: at an acceleration of
    // 8, one metre allows 4 metres a second. Without braking the cap applies only on arrival,
    // where it is 0.
    if (auto_braking || way_to_go == 0) pace_ = std::min(pace_, std::sqrt(2 * acceleration * way_to_go));
}

void NavAgent::advance(float distance) {
    const Vec3 start = on_path_;
    // One frame may pass several corners; each takes its share of the distance.
    while (!corners_.empty() && glm::distance(on_path_, corners_.back()) <= distance) {
        distance -= glm::distance(on_path_, corners_.back());
        on_path_ = corners_.back();
        corners_.pop_back();
    }
    if (!corners_.empty()) on_path_ = move_towards(on_path_, corners_.back(), distance);

    const Vec3 heading = normalized(level(on_path_ - start));
    if (heading == Vec3(0)) return;
    // A sharp turn costs speed, and turning back costs it all.
    pace_ *= clamp01(1 + glm::dot(heading, heading_));
    heading_ = heading;
}

void NavAgent::face_heading(float delta) {
    if (turn_speed <= 0 || pace_ == 0 || heading_ == Vec3(0)) return;
    object().set_rotation(rotate_towards(object().rotation(), look_rotation(heading_), turn_speed * delta));
}

}  // namespace nw
