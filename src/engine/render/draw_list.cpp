/*
 * Turns surfaces and quads into draw items for one viewpoint, and writes the vertices that no mesh
 * supplies ready-made into an array that the frame's lists can share. Static meshes are culled
 * cluster by cluster and drawn from their own vertices. Skins are posed into the shared array and
 * quads are written straight to it; their items remember where they begin there. A list appends to
 * the caller's items, so it must not merge with what was there before it.
 */
#include "engine/render/draw_list.hpp"

namespace nw {
namespace {

constexpr std::uint32_t kQuadIndices = 6;

// A cluster that starts where the last range ends lengthens it: indices 0 to 29 and then 30 to 41
// become one range of 42. A gap left by a culled cluster starts a new range.
void append(std::vector<IndexRange>& ranges, const Mesh::Cluster& cluster) {
    if (ranges.empty() || ranges.back().first + ranges.back().count != cluster.first_index) {
        ranges.push_back({cluster.first_index, 0});
    }
    ranges.back().count += cluster.index_count;
}

}  // namespace

std::uint32_t FrameVertices::pose(const Mesh& mesh, std::span<const Mat4> joints) {
    // The entry takes the count before the copy below, which is where the copy will begin. The key
    // holds addresses, so the joints must stay in place and keep their values until the frame is
    // built.
    const auto [known, is_new] = posed_.try_emplace({&mesh, joints.data()}, count());
    if (!is_new) return known->second;

    vertices_.insert(vertices_.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (std::size_t i = 0; i < mesh.skinning.size(); ++i) {
        const JointWeights& pull = mesh.skinning[i];
        Mat4 blend = joints[pull.joints[0]] * pull.weights[0];
        for (int slot = 1; slot < 4; ++slot) {
            // Slots without weight are skipped to save a matrix product. The first slot is taken
            // regardless, as it starts the sum.
            if (pull.weights[slot] > 0) blend += joints[pull.joints[slot]] * pull.weights[slot];
        }
        Vertex& vertex = vertices_[known->second + i];
        vertex.position = blend * Vec4(vertex.position, 1);
        // A fourth component of 0 keeps the joints' translation out of directions. The tangent's
        // own w passes through unchanged.
        vertex.normal = blend * Vec4(vertex.normal, 0);
        vertex.tangent = {Vec3(blend * Vec4(Vec3(vertex.tangent), 0)), vertex.tangent.w};
    }
    return known->second;
}

DrawItem& DrawList::add_item(const Model::Surface& surface, const Material& material) {
    DrawItem& item = items_.emplace_back();
    item.material = &material;
    item.texture = material.texture.get();
    item.lightmap = surface.lightmap.get();
    item.mesh = surface.mesh;
    return item;
}

void DrawList::add_mesh(const Model::Surface& surface, const Material& material, const Mat4& transform) {
    // With the transform included, the frustum lies in the mesh's space, so cluster bounds are
    // tested as they are stored.
    const Frustum frustum(viewpoint_.to_clip * transform, viewpoint_.window.value_or(ClipWindow()));
    std::vector<IndexRange> ranges;
    Aabb seen;
    for (const Mesh::Cluster& cluster : surface.mesh->clusters) {
        if (viewpoint_.window && !frustum.touches(cluster.bounds)) continue;
        append(ranges, cluster);
        seen.add(cluster.bounds);
    }
    if (ranges.empty()) return;

    DrawItem& item = add_item(surface, material);
    item.ranges = std::move(ranges);
    item.transform = transform;
    item.bounds = seen.transformed(transform);
}

void DrawList::add_skin(const Model::Surface& surface, const Material& material, std::span<const Mat4> joints,
                        const Aabb& bounds) {
    DrawItem& item = add_item(surface, material);
    if (viewpoint_.window) item.first_vertex = vertices_.pose(*surface.mesh, joints);
    item.ranges = {{0, static_cast<std::uint32_t>(surface.mesh->indices.size())}};
    item.bounds = bounds;
}

void DrawList::add_quad(const Material& material, const Texture* texture, const std::array<Vec3, 4>& corners,
                        Color color) {
    const DrawItem* last = items_.size() > first_item_ ? &items_.back() : nullptr;
    // A quad joins the last item only if that belongs to this list, is a run of quads and looks
    // the same. Three merged quads give 12 vertices and a count of 18.
    if (!last || last->mesh || last->material != &material || last->texture != texture) {
        DrawItem& item = add_item({}, material);
        // Replaces the material's texture, and is what the next quad is compared with.
        item.texture = texture;
        item.first_vertex = vertices_.count();
        item.ranges = {{0, 0}};
    }
    DrawItem& item = items_.back();
    item.ranges.back().count += kQuadIndices;

    const Vec3 right = normalized(corners[1] - corners[0]);
    // Right crossed with down: for a picture in the x-y plane with x to the right and y up, the
    // normal is -z.
    const Vec3 normal = normalized(glm::cross(right, corners[3] - corners[0]));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices_.add({corners[i], normal, {right, -1}, kQuadUv[i], {}, color.rgba()});
        item.bounds.add(corners[i]);
    }
}

std::array<Vec3, 4> quad_corners(const Mat4& transform, const Rect& area) {
    const auto at = [&](float x, float y) { return Vec3(transform * Vec4(x, y, 0, 1)); };
    const Vec2 low = area.min(), high = area.max();
    return {at(low.x, high.y), at(high.x, high.y), at(high.x, low.y), at(low.x, low.y)};
}

}  // namespace nw
