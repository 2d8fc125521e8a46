/*
 * Prepares a triangle mesh for drawing: normals, tangents, bounds, and small clusters that can be
 * culled one by one. The order inside `finish` matters: tangents and joint bounds read the full
 * vertices, the mesh's bounds are the sum of its clusters', and packing comes last because it
 * gives the full vertices up. `compute_normals`, where it is needed, has to run before `finish`,
 * since tangents are made perpendicular to the normals. Indices are read in threes, so their count
 * must be a multiple of three.
 */
#include "engine/render/mesh.hpp"

#include <algorithm>
#include <numeric>
#include <span>

#include <glm/gtc/packing.hpp>
#include <glm/packing.hpp>

namespace nw {
namespace {

constexpr std::size_t kClusterTriangles = 192;
// Compared with a squared length, so a vector shorter than about 1e-10 counts as having no
// direction.
constexpr float kTiny = 1e-20F;

Vec3 direction_or(Vec3 vector, Vec3 fallback) {
    return glm::dot(vector, vector) > kTiny ? glm::normalize(vector) : fallback;
}

// The cross product vanishes for a normal straight up or down, and the x axis is perpendicular to
// that.
Vec3 any_perpendicular(Vec3 normal) { return direction_or(glm::cross(normal, Vec3(0, 1, 0)), Vec3(1, 0, 0)); }

// Sums, for each vertex, the directions in which its triangles' textures run right and up. With uv
// (0, 0), (1, 0), (0, 1) at a, b, c, and ab = (1, 0, 0), ac = (0, -1, 0), right comes out as (1,
// 0, 0) and up as (0, 1, 0).
void compute_tangents(Mesh& mesh) {
    std::vector<Vec3> rights(mesh.vertices.size(), Vec3(0));
    std::vector<Vec3> ups(mesh.vertices.size(), Vec3(0));
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corners = std::span(mesh.indices).subspan(i, 3);
        const Vertex &a = mesh.vertices[corners[0]], &b = mesh.vertices[corners[1]], &c = mesh.vertices[corners[2]];
        const Vec3 ab = b.position - a.position, ac = c.position - a.position;
        const Vec2 uv_ab = b.uv - a.uv, uv_ac = c.uv - a.uv;
        // Undoes the flip of a mirrored texture. It is 0 for a triangle without uv area, which
        // then adds nothing.
        const float facing = glm::sign(uv_ab.x * uv_ac.y - uv_ac.x * uv_ab.y);
        for (const std::uint32_t corner : corners) {
            rights[corner] += (ab * uv_ac.y - ac * uv_ab.y) * facing;
            ups[corner] += (ab * uv_ac.x - ac * uv_ab.x) * facing;
        }
    }
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 normal = mesh.vertices[i].normal;
        const Vec3 right = direction_or(rights[i] - normal * glm::dot(normal, rights[i]), any_perpendicular(normal));
        // w is the sign that turns `cross(normal, right)` towards the texture's up. Mirrored and
        // unmirrored mappings get opposite signs.
        mesh.vertices[i].tangent = {right, glm::dot(glm::cross(normal, right), ups[i]) < 0 ? -1 : 1};
    }
}

// The list ends at the highest joint with any weight. If only joints 0 and 3 move vertices, there
// are four boxes, and those of 1 and 2 stay empty.
std::vector<Aabb> bounds_by_joint(const Mesh& mesh) {
    std::vector<Aabb> boxes;
    for (std::size_t i = 0; i < mesh.skinning.size(); ++i) {
        for (int slot = 0; slot < 4; ++slot) {
            const std::size_t joint = mesh.skinning[i].joints[slot];
            // Unused slots name joint 0 by default and would stretch its box over vertices it does
            // not move.
            if (mesh.skinning[i].weights[slot] <= 0) continue;
            if (joint >= boxes.size()) boxes.resize(joint + 1);
            boxes[joint].add(mesh.vertices[i].position);
        }
    }
    return boxes;
}

/// Halves a mesh along its longest side again and again, until the pieces are small enough to be clusters.
class Clusterer {
public:
    // Takes the indices out of the mesh, because `emit` writes them back in a new order while
    // still reading the old one.
    explicit Clusterer(Mesh& mesh) : mesh_(mesh), source_(std::move(mesh.indices)) {
        for (std::size_t i = 0; i < source_.size(); i += 3) {
            centres_.push_back((position(i) + position(i + 1) + position(i + 2)) / 3.0F);
        }
    }

    void run() {
        mesh_.indices.clear();
        mesh_.indices.reserve(source_.size());
        mesh_.clusters.clear();
        std::vector<std::uint32_t> triangles(centres_.size());
        std::iota(triangles.begin(), triangles.end(), 0);
        split(triangles);
    }

private:
    Vec3 position(std::size_t index) const { return mesh_.vertices[source_[index]].position; }

    int longest_axis(std::span<const std::uint32_t> triangles) const {
        Aabb box;
        for (const std::uint32_t triangle : triangles) box.add(centres_[triangle]);
        const Vec3 size = box.half_size();
        if (size.x >= size.y && size.x >= size.z) return 0;
        return size.y >= size.z ? 1 : 2;
    }

    // Halving by count leaves neither side empty, so this ends even if all centres coincide. 500
    // triangles become two lots of 250, then four clusters of 125.
    void split(std::span<std::uint32_t> triangles) {
        if (triangles.size() <= kClusterTriangles) return emit(triangles);
        const int axis = longest_axis(triangles);
        const std::size_t half = triangles.size() / 2;
        // Only parts the lower half from the upper, which is cheaper than a sort and enough here.
        std::ranges::nth_element(triangles, triangles.begin() + static_cast<std::ptrdiff_t>(half), {},
                                 [&](std::uint32_t triangle) { return centres_[triangle][axis]; });
        split(triangles.first(half));
        split(triangles.subspan(half));
    }

    void emit(std::span<std::uint32_t> triangles) {
        std::ranges::sort(triangles);  // The file's order reuses vertices best.
        Mesh::Cluster cluster;
        cluster.first_index = static_cast<std::uint32_t>(mesh_.indices.size());
        cluster.index_count = static_cast<std::uint32_t>(triangles.size() * 3);
        for (const std::uint32_t triangle : triangles) {
            for (std::size_t index = triangle * 3; index < triangle * 3 + 3; ++index) {
                mesh_.indices.push_back(source_[index]);
                // Centres decide the split, but the box must hold whole triangles, or culling
                // would drop visible edges.
                cluster.bounds.add(position(index));
            }
        }
        mesh_.clusters.push_back(cluster);
    }

    Mesh& mesh_;
    std::vector<std::uint32_t> source_;
    std::vector<Vec3> centres_;
};

}  // namespace

// The normal is brought to length 1 first, since packing clamps each component: (2, 1, 0) would
// turn into (1, 1, 0). Lightmap coordinates outside 0 to 1 are clamped too, while half floats let
// colours exceed 1.
PackedVertex::PackedVertex(const Vertex& vertex)
    : position(vertex.position),
      normal(glm::packSnorm3x10_1x2({direction_or(vertex.normal, Vec3(0, 1, 0)), 0})),
      tangent(glm::packSnorm3x10_1x2(vertex.tangent)),
      uv(vertex.uv),
      lightmap_uv(glm::packUnorm2x16(vertex.lightmap_uv)),
      color(glm::packHalf2x16({vertex.color.r, vertex.color.g}), glm::packHalf2x16({vertex.color.b, vertex.color.a})) {}

void Mesh::compute_normals() {
    for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // Its length is twice the triangle's area, so large triangles weigh more in the sum.
        const Vec3 outward = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += outward;
    }
    for (Vertex& vertex : vertices) vertex.normal = direction_or(vertex.normal, Vec3(0, 1, 0));
}

void Mesh::finish() {
    compute_tangents(*this);
    Clusterer(*this).run();
    joint_bounds = bounds_by_joint(*this);
    bounds = {};
    for (const Cluster& cluster : clusters) bounds.add(cluster.bounds);
    if (!skinning.empty()) return;
    packed_vertices = std::vector<PackedVertex>(vertices.begin(), vertices.end());
    // A new vector gives the memory back, which `clear` would not. Its emptiness is what `packed`
    // goes by.
    vertices = std::vector<Vertex>();
}

}  // namespace nw
