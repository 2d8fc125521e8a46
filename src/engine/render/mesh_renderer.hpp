#pragma once

#include <span>
#include <vector>

#include "engine/render/model.hpp"
#include "engine/render/renderer.hpp"

namespace nw {

/// Draws one node of a model, rigid or skinned, or else a ready-made shape. `ModelInstance` sets up the first kind.
class MeshRenderer : public Renderer {
public:
    Shape shape = Shape::Cube;
    Asset<Model> model;
    int node = 0;
    List<Ref<Object>> joints;  ///< The objects that stand for the joints of the node's skin.

    static void describe(Schema<MeshRenderer>& schema);

    /// In the object's space.
    std::span<const Model::Surface> surfaces() const;
    bool skinned() const;

    int slot_count() const override { return static_cast<int>(surfaces().size()); }
    Aabb bounds() const override;
    void draw(DrawList& list) override;

private:
    Asset<Material> default_material(int slot) const override { return surfaces()[slot].material; }
    const Model::Node& model_node() const;
    /// From the mesh's space to the world. A joint that has been destroyed counts as resting on the object.
    Mat4 joint_matrix(int index) const;

    std::vector<Mat4> pose_;
};

}  // namespace nw
