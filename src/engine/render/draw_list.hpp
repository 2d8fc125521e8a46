#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/render/frame.hpp"
#include "engine/render/model.hpp"

namespace nw {

inline constexpr std::array<Vec2, 4> kQuadUv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// The frame's vertices that are not in any mesh: quads, and skins in their poses.
class FrameVertices {
public:
    explicit FrameVertices(std::vector<Vertex>& vertices) : vertices_(vertices) {}

    std::uint32_t count() const { return static_cast<std::uint32_t>(vertices_.size()); }
    void add(const Vertex& vertex) { vertices_.push_back(vertex); }
    /// Where the posed mesh begins. It is posed once, however many cameras and lights see it.
    std::uint32_t pose(const Mesh& mesh, std::span<const Mat4> joints);

private:
    std::vector<Vertex>& vertices_;
    std::map<std::pair<const Mesh*, const Mat4*>, std::uint32_t> posed_;
};

/// Takes what one renderer shows to one camera or light. What it is given must last until the frame is drawn.
class DrawList {
public:
    struct Viewpoint {
        Mat4 to_clip{1};
        Quat rotation = kNoRotation;
        std::optional<ClipWindow> window;  ///< With none, nothing is culled or posed.
    };

    DrawList(const Viewpoint& viewpoint, FrameVertices& vertices, std::vector<DrawItem>& items)
        : viewpoint_(viewpoint), vertices_(vertices), items_(items), first_item_(items.size()) {}

    /// For quads that face the camera.
    Quat view_rotation() const { return viewpoint_.rotation; }

    void add_mesh(const Model::Surface& surface, const Material& material, const Mat4& transform);
    /// `joints` lead from the mesh's space to the world.
    void add_skin(const Model::Surface& surface, const Material& material, std::span<const Mat4> joints,
                  const Aabb& bounds);
    /// A picture in the world, seen from both sides, in place of the material's texture. The corners are the picture's
    /// top left, top right, bottom right and bottom left. Neighbours of one material and texture are one draw call.
    void add_quad(const Material& material, const Texture* texture, const std::array<Vec3, 4>& corners,
                  Color color = kWhite);

private:
    DrawItem& add_item(const Model::Surface& surface, const Material& material);

    const Viewpoint& viewpoint_;
    FrameVertices& vertices_;
    std::vector<DrawItem>& items_;
    std::size_t first_item_;
};

/// The corners, in the order that `add_quad` takes, of a rectangle in the x-y plane of `transform`.
std::array<Vec3, 4> quad_corners(const Mat4& transform, const Rect& area);

}  // namespace nw
