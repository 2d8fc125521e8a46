/*
 * Carries an object along a spline by distance travelled. A move first surveys the curve into
 * milestones with their running distance; each update then turns the tween's factor into a
 * distance, and that into a place between two milestones. Paths can also be looked up by name.
 */
#include "kits/path_tween/path_tween.hpp"

#include "engine/core/fault.hpp"
#include "engine/core/schema.hpp"

namespace nw {
namespace {

constexpr int kMilestonesPerSpan = 16;

/// A Catmull-Rom spline, between the nodes `span` and `span + 1`.
Vec3 curve_point(const List<Vec3>& nodes, int span, float t) {
    const Vec3 from = nodes[span];
    const Vec3 to = nodes[span + 1];
    const Vec3 chord = to - from;
    // An end node lacks a neighbour, so the chord stands in for it; a path of two nodes is
    // therefore a straight line.
    const Vec3 leaving = span > 0 ? (to - nodes[span - 1]) / 2.0F : chord;
    const Vec3 arriving = span + 2 < nodes.count() ? (nodes[span + 2] - from) / 2.0F : chord;
    // The second term is zero at t = 0 and t = 1, so the curve passes through its nodes.
    return mix(from, to, t) + t * (1 - t) * ((1 - t) * (leaving - chord) - t * (arriving - chord));
}

}  // namespace

void NamedPath::describe(Schema<NamedPath>& schema) { schema.add(MEMBERS(name, nodes)); }

const List<Vec3>& NamedPath::nodes_of(std::string_view name) {
    for (const auto& root : root_objects()) {
        if (!root->shown()) continue;
        for (const Ref<NamedPath>& path : root->get_all_in_children<NamedPath>()) {
            if (path->name == name) return path->nodes;
        }
    }
    throw Fault("there is no path named \"" + std::string(name) + "\"");
}

void PathTween::move_along(Object& object, const PathMove& request) {
    // Checked before the tween begins, so a refused request does not disturb a running move.
    if (request.path.count() < 2) throw Fault("a path needs two nodes");
    PathTween& tween = begin<PathTween>(object, request.time);
    tween.ease = request.easetype;
    tween.unscaled_time = false;
    tween.arrival_message_ = request.oncomplete;
    tween.survey(request.path);
}

void PathTween::survey(const List<Vec3>& nodes) {
    milestones_ = {{nodes[0], 0}};
    for (int span = 0; span + 1 < nodes.count(); ++span) {
        for (int i = 1; i <= kMilestonesPerSpan; ++i) {
            const Vec3 place = curve_point(nodes, span, static_cast<float>(i) / kMilestonesPerSpan);
            const Milestone last = milestones_.back();
            milestones_.push_back({place, last.distance + glm::distance(last.place, place)});
        }
    }
}

Vec3 PathTween::place_at(float distance) const {
    // Finding the first milestone strictly beyond the distance skips repeated places, so the
    // divisor below is never zero. With milestones at 0, 2 and 6, distance 3 lies a quarter of the
    // way from the second to the third.
    const auto next = std::ranges::upper_bound(milestones_, distance, {}, &Milestone::distance);
    if (next == milestones_.end()) return milestones_.back().place;
    const Milestone& passed = *std::prev(next);
    return mix(passed.place, next->place, (distance - passed.distance) / (next->distance - passed.distance));
}

void PathTween::OnUpdate(float factor, bool isFinished) {
    if (milestones_.empty()) return;
    object().set_position(place_at(clamp01(factor) * milestones_.back().distance));
    if (isFinished && !arrival_message_.empty()) object().send(arrival_message_);
}

}  // namespace nw
