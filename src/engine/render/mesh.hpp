#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/bounds.hpp"

namespace nw {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 0, -1};
    Vec4 tangent{1, 0, 0, 1};
    Vec2 uv{0};  ///< (0, 0) is the top left of the texture.
    Vec2 lightmap_uv{0};
    Vec4 color{0};  ///< Baked light on a mesh, the tint on a quad.
};

/// A `Vertex` in little more than half the memory, and still finer than the picture can show.
struct PackedVertex {
    Vec3 position;
    std::uint32_t normal;   ///< Ten signed bits each for x, y and z.
    std::uint32_t tangent;  ///< The same, and two for w.
    Vec2 uv;
    std::uint32_t lightmap_uv;  ///< Sixteen bits each, from 0 to 1.
    glm::uvec2 color;           ///< Four half floats.

    explicit PackedVertex(const Vertex& vertex);
};

/// The joints of a skin that move one vertex. The weights add up to 1.
struct JointWeights {
    std::array<std::uint16_t, 4> joints{};
    Vec4 weights{1, 0, 0, 0};
};

/// Triangles that share a material. Of a triangle a, b, c, `cross(b - a, c - a)` points out of the front.
struct Mesh {
    /// A run of indices whose triangles lie close together, so that it can be culled on its own.
    struct Cluster {
        std::uint32_t first_index = 0;
        std::uint32_t index_count = 0;
        Aabb bounds;
    };

    std::vector<Vertex> vertices;               ///< After `finish` only a skin has these, to pose them.
    std::vector<PackedVertex> packed_vertices;  ///< What any other mesh has in their place.
    std::vector<std::uint32_t> indices;
    std::vector<JointWeights> skinning;  ///< One for each vertex, or none.
    bool has_vertex_light = false;
    bool has_lightmap_uv = false;

    Aabb bounds;
    std::vector<Aabb> joint_bounds;  ///< For each joint, the vertices that it moves.
    std::vector<Cluster> clusters;

    bool packed() const { return vertices.empty(); }
    Vec3 position(std::size_t vertex) const {
        return packed() ? packed_vertices[vertex].position : vertices[vertex].position;
    }

    void compute_normals();
    /// Works out the tangents, bounds and clusters, which reorders the triangles, and packs the vertices. Call it once,
    /// before the mesh is drawn.
    void finish();
};

/// Ready-made meshes, one unit across and centred. The quad faces -z, the plane faces up, the cylinder stands upright.
enum class Shape { Cube, Sphere, Cylinder, Quad, Plane };

Mesh build_shape(Shape shape);

}  // namespace nw
