#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/layers.hpp"

namespace nw {

struct NavPath {
    std::vector<Vec3> corners;  ///< On the ground, from the start to the end. There is at least one.
    bool complete = true;       ///< False when it ends short, at the nearest point that can be reached.

    float length() const;
};

/// Where agents can walk in this scene. It is baked on a worker as the scene begins, from the solid colliders that
/// are shown then, leaving out characters and what belongs to a rigid body or an agent.
class NavMesh : public Component {
public:
    float agent_radius = 0.3F;
    float agent_height = 1.7F;
    float step_height = 0.35F;
    float slope_limit = 50;  ///< Degrees.
    LayerMask layers;
    List<std::string> leave_out{"Door"};  ///< Tags of the colliders that paths lead through.
    /// Agents stand for this many seconds at first, so that no frame has to wait for a large bake.
    float head_start = 0;

    static void describe(Schema<NavMesh>& schema);

private:
    void on_enable() override;
    void on_disable() override;

    bool bakes(const Collider& collider) const;
};

/// The shortest way between the walkable points nearest to the two. Waits for the bake if it has to.
/// In a scene without a `NavMesh` all is open ground, level with `from`.
NavPath find_path(Vec3 from, Vec3 to);

}  // namespace nw
