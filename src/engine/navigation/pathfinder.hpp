#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/nav_mesh.hpp"

namespace nw {

/// Answers questions about one baked mesh, on one thread at a time.
class Pathfinder {
public:
    explicit Pathfinder(std::shared_ptr<dtNavMesh> mesh);

    NavPath find_path(Vec3 from, Vec3 to) const;
    /// The height of the mesh near a point that is roughly on it.
    float height_at(Vec3 point) const;

private:
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    void number_islands();
    int island_of(dtPolyRef polygon) const { return islands_[mesh_->decodePolyIdPoly(polygon)]; }
    Spot nearest_spot(Vec3 point, std::optional<int> island) const;

    std::shared_ptr<dtNavMesh> mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    std::vector<int> islands_;  ///< For each polygon, a number that it shares with all it is joined to.
};

}  // namespace nw
