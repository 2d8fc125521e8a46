#pragma once

#include "engine/core/component.hpp"
#include "engine/render/model.hpp"

namespace nw {

/// Puts a model on its object: each node becomes an object below it, with a `MeshRenderer` if the node has a mesh.
class ModelInstance : public Component {
public:
    Asset<Model> model;
    Asset<Material> material;  ///< Optional: stands in for all of the model's materials.
    bool cast_shadows = true;
    bool in_front = false;    ///< As `Renderer::in_front`, for every node.
    List<Ref<Object>> nodes;  ///< The object of each of the model's nodes, once they are made.

    static void describe(Schema<ModelInstance>& schema);

    /// Makes the nodes' objects, unless they exist. A scene does this while it is built.
    void instantiate();

private:
    void on_assemble() override { instantiate(); }
    void on_create() override { instantiate(); }
    void add_renderer(int node);
};

}  // namespace nw
