/*
 * Builds a Detour navigation mesh from loose triangles by way of Recast's grid of cells. The level
 * is first filled in as solid cells, then the open space above them is narrowed to where the agent
 * fits, outlined as polygons, given finer heights and packed. Each stage reads what the one before
 * produced, and a failed `check` throws a `Fault` that names the stage. Nothing is kept between
 * calls.
 */
#include "engine/navigation/bake.hpp"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/core/fault.hpp"

namespace nw {
namespace {

/// Fine enough to leave a way through a doorway of one metre.
constexpr float kCellSize = 0.1F;
// Heights are counted in whole steps of this, so a step height of 0.35 metres is 7 cells.
constexpr float kCellHeight = 0.05F;
// Bounds the memory and the time of a bake: at 0.1 metres a cell, a level of 400 by 400 metres
// just fits.
constexpr double kMostCells = 16e6;
// An isolated patch smaller than this, 0.64 square metres, is dropped.
constexpr int kLeastRegionCells = 64;
// Regions below 4 square metres are joined to a neighbour where possible, which makes for fewer
// polygons.
constexpr int kMergedRegionCells = 400;
constexpr float kOutlineErrorCells = 1.1F;
constexpr int kLongestEdgeCells = 40;
constexpr float kHeightSampleSpacing = 0.6F;
constexpr float kHeightError = 0.08F;
// Keeps a quotient that lands a hair beside a whole number from costing a cell.
constexpr float kRounding = 1e-3F;

// What Recast allocates has to go back through its own free function, which is therefore passed in
// beside each pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void check(bool succeeded, const std::string& stage) {
    if (!succeeded) throw Fault("the navigation mesh failed at " + stage);
}

// Turns metres into cells, rounding against the agent: height and radius up, climb down. A height
// of 1.72 metres is 34.4 cells and becomes 35; a radius of 0.3 becomes 3.
rcConfig configure(const BakeOrder& order) {
    rcConfig config{};
    config.cs = kCellSize;
    config.ch = kCellHeight;
    config.walkableHeight = static_cast<int>(std::ceil(order.agent_height / kCellHeight - kRounding));
    config.walkableClimb = static_cast<int>(order.step_height / kCellHeight + kRounding);
    config.walkableRadius = static_cast<int>(std::ceil(order.agent_radius / kCellSize - kRounding));
    // Reads the corners as one run of floats. There has to be at least one, which `bake` checks
    // beforehand.
    rcCalcBounds(&order.triangles.front().x, static_cast<int>(order.triangles.size()), config.bmin, config.bmax);
    // Floors at round heights then lie just below a cell's top, where the mesh will be.
    config.bmin[1] = (std::floor(config.bmin[1] / kCellHeight) - 1) * kCellHeight + kRounding;
    config.bmax[1] += order.agent_height;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Multiplied as doubles, because the product of two large ints could overflow before it is
    // compared.
    check(static_cast<double>(config.width) * config.height <= kMostCells, "the size of the level");
    return config;
}

// Gives one area per triangle. The sign of the normal is ignored because the winding may go either
// way. Scaling the limit by the normal's length saves normalising it, and a triangle without area
// fails the strict comparison (0 > 0).
std::vector<unsigned char> mark_walkable(const BakeOrder& order) {
    const float steepest = std::cos(glm::radians(order.slope_limit));
    std::vector<unsigned char> areas;
    for (std::size_t i = 0; i + 2 < order.triangles.size(); i += 3) {
        const Vec3* corners = &order.triangles[i];
        const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        areas.push_back(std::abs(normal.y) > steepest * glm::length(normal) ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    return areas;
}

Owned<rcCompactHeightfield> find_open_space(rcContext& context, const rcConfig& config, const BakeOrder& order) {
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    check(rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                              config.ch),
          "its grid");
    const std::vector<unsigned char> areas = mark_walkable(order);
    // Steep triangles go in too: nobody walks on them, but they still block the way.
    check(rcRasterizeTriangles(&context, &order.triangles.front().x, areas.data(), static_cast<int>(areas.size()),
                               *solid, config.walkableClimb),
          "the level's triangles");
    // Has to come before the headroom filter. It makes low obstacles walkable again, and the next
    // filter must still be able to rule out those with too little room above.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // Shrinking by the agent's radius lets the rest treat the agent as a point: wherever its
    // centre is on the mesh, its body clears the walls.
    check(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *open) &&
              rcErodeWalkableArea(&context, config.walkableRadius, *open),
          "the open space");
    return open;
}

Owned<rcPolyMesh> trace_polygons(rcContext& context, rcCompactHeightfield& open) {
    check(rcBuildDistanceField(&context, open) &&
              rcBuildRegions(&context, open, 0, kLeastRegionCells, kMergedRegionCells),
          "its regions");
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Detour's polygons hold no more corners than `DT_VERTS_PER_POLYGON`, so the outlines are cut
    // to that limit here.
    check(rcBuildContours(&context, open, kOutlineErrorCells, kLongestEdgeCells, *outlines) &&
              rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons),
          "its polygons");
    return polygons;
}

std::shared_ptr<dtNavMesh> pack(rcPolyMesh& polygons, const rcPolyMeshDetail& heights, const BakeOrder& order) {
    // A query's filter passes only polygons that share a flag with it, so with 0 none would ever
    // be found.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams mesh{};
    mesh.verts = polygons.verts;
    mesh.vertCount = polygons.nverts;
    mesh.polys = polygons.polys;
    mesh.polyAreas = polygons.areas;
    mesh.polyFlags = polygons.flags;
    mesh.polyCount = polygons.npolys;
    mesh.nvp = polygons.nvp;
    mesh.detailMeshes = heights.meshes;
    mesh.detailVerts = heights.verts;
    mesh.detailVertsCount = heights.nverts;
    mesh.detailTris = heights.tris;
    mesh.detailTriCount = heights.ntris;
    // These three are in metres, unlike their namesakes in `rcConfig`, which count cells.
    mesh.walkableHeight = order.agent_height;
    mesh.walkableRadius = order.agent_radius;
    mesh.walkableClimb = order.step_height;
    rcVcopy(mesh.bmin, polygons.bmin);
    rcVcopy(mesh.bmax, polygons.bmax);
    mesh.cs = polygons.cs;
    mesh.ch = polygons.ch;
    mesh.buildBvTree = true;

    unsigned char* bytes = nullptr;
    int size = 0;
    std::shared_ptr<dtNavMesh> packed(dtAllocNavMesh(), dtFreeNavMesh);
    // `DT_TILE_FREE_DATA` hands the bytes to the mesh, which frees them along with itself.
    check(dtCreateNavMeshData(&mesh, &bytes, &size) && dtStatusSucceed(packed->init(bytes, size, DT_TILE_FREE_DATA)),
          "packing");
    return packed;
}

}  // namespace

std::shared_ptr<dtNavMesh> bake(const BakeOrder& order) {
    check(!order.triangles.empty(), "finding colliders");
    rcContext context(false);
    const auto open = find_open_space(context, configure(order), order);
    const auto polygons = trace_polygons(context, *open);
    check(polygons->npolys > 0, "finding ground to walk on");

    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Samples the heights from the open space again, so `open` has to outlive the tracing of the
    // polygons.
    check(rcBuildPolyMeshDetail(&context, *polygons, *open, kHeightSampleSpacing, kHeightError, *heights),
          "its heights");
    return pack(*polygons, *heights, order);
}

}  // namespace nw
