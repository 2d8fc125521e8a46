#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.hpp"

class dtNavMesh;

namespace nw {

struct BakeOrder {
    std::vector<Vec3> triangles;  ///< Three corners each, wound either way.
    float agent_radius = 0;
    float agent_height = 0;
    float step_height = 0;
    float slope_limit = 0;
};

/// Works out where an agent fits. Any thread may call it. Throws when there is nowhere to walk.
std::shared_ptr<dtNavMesh> bake(const BakeOrder& order);

}  // namespace nw
