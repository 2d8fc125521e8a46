/*
 * Builds a tree of objects from a model's nodes, then gives a renderer to each node that has
 * surfaces. `nodes` runs parallel to the model's list, so one index serves both.
 */
#include "engine/render/model_instance.hpp"

#include "engine/core/schema.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace nw {

void ModelInstance::describe(Schema<ModelInstance>& schema) {
    schema.add(MEMBERS(model, material, cast_shadows, in_front, nodes));
}

void ModelInstance::instantiate() {
    // Both hooks end up here, and a filled list shows that the work is done.
    if (!model || !nodes.empty()) return;
    for (const Model::Node& node : model->nodes) {
        // A parent comes earlier in the list, so its object exists by now.
        Object& child = (node.parent < 0 ? object() : *nodes[node.parent]).add_child(node.name);
        child.set_local_position(node.position);
        child.set_local_rotation(node.rotation);
        child.set_local_scale(node.scale);
        nodes.emplace_back(&child);
    }
    // A second pass, because a skin's joints may be later nodes than the one it is on.
    for (int node = 0; node < nodes.count(); ++node) {
        if (!model->nodes[node].surfaces.empty()) add_renderer(node);
    }
}

void ModelInstance::add_renderer(int node) {
    auto& renderer = nodes[node]->add<MeshRenderer>();
    renderer.model = model;
    renderer.node = node;
    renderer.material = material;
    renderer.cast_shadows = cast_shadows;
    renderer.in_front = in_front;
    if (const int skin = model->nodes[node].skin; skin >= 0) {
        for (const int joint : model->skins[skin].joints) renderer.joints.push_back(nodes[joint]);
    }
}

}  // namespace nw
