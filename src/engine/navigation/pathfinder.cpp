/*
 * Answers path and height queries on a baked mesh. On construction the polygons are numbered by
 * connected island. A search then picks the start's nearest spot and looks for the end on that
 * same island only, so an unreachable goal becomes the nearest reachable point and not a failed
 * search.
 */
#include "engine/navigation/pathfinder.hpp"

#include <array>
#include <limits>
#include <utility>

#include "engine/core/fault.hpp"

namespace nw {
namespace {

constexpr int kMostSearchNodes = 8192;
constexpr int kLongestPath = 512;
constexpr int kUnnumbered = -1;
/// Something this far above the floor, such as a face or a switch, is still on that floor and not under the next.
constexpr float kArmsReach = 2.2F;
constexpr float kCostOfReach = 0.25F;
// Makes a metre to another floor dearer than a metre along this one, so a spot straight overhead
// loses to one a little further off on the same level.
constexpr float kCostOfOtherFloor = 3;
constexpr float kFirstSearchRange = 1;
constexpr float kSearchGrowth = 4;
constexpr float kLastSearchRange = 1024;
constexpr float kArrivalMisfit = 0.75F;
constexpr Vec3 kHeightSearch{0.1F, 0.8F, 0.1F};

/// How badly a point of the mesh stands for `wanted`.
float misfit(Vec3 wanted, Vec3 ground) {
    const Vec3 offset = wanted - ground;
    const float reach = std::clamp(offset.y, 0.0F, kArmsReach);
    // A point 3.2 above the ground costs 2.2 * 0.25 + 1 * 3 = 3.55. One that lies a metre below it
    // has no reach and costs 3.
    return glm::length(Vec3(offset.x, reach * kCostOfReach + std::abs(offset.y - reach) * kCostOfOtherFloor, offset.z));
}

// Detour may deliver its finds in several batches, so each is appended.
struct PolygonCollector final : dtPolyQuery {
    void process(const dtMeshTile* /*tile*/, dtPoly** /*polygons*/, dtPolyRef* refs, int count) override {
        found.insert(found.end(), refs, refs + count);
    }

    std::vector<dtPolyRef> found;
};

}  // namespace

Pathfinder::Pathfinder(std::shared_ptr<dtNavMesh> mesh) : mesh_(std::move(mesh)) {
    if (dtStatusFailed(query_.init(mesh_.get(), kMostSearchNodes))) throw Fault("no memory for finding paths");
    number_islands();
}

// Floods outwards from each polygon not yet numbered, along the links. An island takes the index
// of its first polygon: if 0, 1 and 3 are joined and 2 stands alone, the numbers are 0, 0, 2, 0.
void Pathfinder::number_islands() {
    const dtMeshTile& tile = *std::as_const(*mesh_).getTile(0);
    islands_.assign(tile.header->polyCount, kUnnumbered);
    for (int first = 0; first < tile.header->polyCount; ++first) {
        std::vector<int> open{first};
        while (!open.empty()) {
            const int polygon = open.back();
            open.pop_back();
            if (islands_[polygon] != kUnnumbered) continue;
            islands_[polygon] = first;
            for (unsigned link = tile.polys[polygon].firstLink; link != DT_NULL_LINK; link = tile.links[link].next) {
                open.push_back(static_cast<int>(mesh_->decodePolyIdPoly(tile.links[link].ref)));
            }
        }
    }
}

// Searches boxes of growing size, 1, 4, 16 and so on up to 1024, so that the usual close find
// stays cheap. The spot's polygon remains 0 when nothing is found.
Pathfinder::Spot Pathfinder::nearest_spot(Vec3 point, std::optional<int> island) const {
    Spot best;
    float least = std::numeric_limits<float>::infinity();
    for (float range = kFirstSearchRange; range <= kLastSearchRange; range *= kSearchGrowth) {
        const Vec3 extent(range, range + kArmsReach, range);
        PolygonCollector near;
        query_.queryPolygons(&point.x, &extent.x, &filter_, &near);
        for (const dtPolyRef polygon : near.found) {
            if (island && island_of(polygon) != *island) continue;
            Spot spot{polygon};
            query_.closestPointOnPoly(polygon, &point.x, &spot.point.x, nullptr);
            if (const float cost = misfit(point, spot.point); cost < least) {
                least = cost;
                best = spot;
            }
        }
        // Whatever lies outside the box costs more than `range`, so a find at or below that cost
        // cannot be beaten by a larger box.
        if (least <= range) break;
    }
    return best;
}

NavPath Pathfinder::find_path(Vec3 from, Vec3 to) const {
    const Spot start = nearest_spot(from, std::nullopt);
    const Spot end = start.polygon ? nearest_spot(to, island_of(start.polygon)) : Spot{};
    if (!end.polygon) return {{from}, false};

    std::array<dtPolyRef, kLongestPath> polygons;
    int polygon_count = 0;
    query_.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter_, polygons.data(), &polygon_count,
                    kLongestPath);
    std::array<Vec3, kLongestPath> corners;
    int corner_count = 0;
    // Adds a corner wherever the path crosses into another polygon, so that a straight run still
    // follows the rise and fall of the ground.
    query_.findStraightPath(&start.point.x, &end.point.x, polygons.data(), polygon_count, &corners.front().x, nullptr,
                            nullptr, &corner_count, kLongestPath, DT_STRAIGHTPATH_ALL_CROSSINGS);
    if (corner_count == 0) return {{start.point}, false};

    // A switch 1.5 metres above the last corner costs 0.375 and counts as reached.
    return {{corners.begin(), corners.begin() + corner_count}, misfit(to, corners[corner_count - 1]) <= kArrivalMisfit};
}

// Looks only 0.8 up and down, so as not to pick the floor above or below. Off the mesh the point
// keeps its own height.
float Pathfinder::height_at(Vec3 point) const {
    Spot spot;
    query_.findNearestPoly(&point.x, &kHeightSearch.x, &filter_, &spot.polygon, &spot.point.x);
    return spot.polygon ? spot.point.y : point.y;
}

}  // namespace nw
