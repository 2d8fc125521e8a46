#pragma once

#include <string>
#include <vector>

#include "engine/ui/tween.hpp"

namespace nw {

/// A way through the world that others ask for by name.
class NamedPath : public Component {
public:
    std::string name;
    List<Vec3> nodes;

    static void describe(Schema<NamedPath>& schema);

    /// Searches the shown objects, and throws when none has a path of that name.
    static const List<Vec3>& nodes_of(std::string_view name);
};

struct PathMove {
    List<Vec3> path;  ///< At least two nodes.
    ui::Ease easetype = ui::Ease::Linear;
    float time = 1;          ///< Scaled seconds.
    std::string oncomplete;  ///< A message for the object when it has arrived.
};

/// Carries its object along a smooth curve through some nodes, at an even speed apart from the easing.
class PathTween : public ui::Tween {
public:
    /// Takes over from a move that is under way.
    static void move_along(Object& object, const PathMove& request);

private:
    struct Milestone {
        Vec3 place;
        float distance;
    };

    void OnUpdate(float factor, bool isFinished) override;
    void survey(const List<Vec3>& nodes);
    Vec3 place_at(float distance) const;

    std::vector<Milestone> milestones_;
    std::string arrival_message_;
};

}  // namespace nw
