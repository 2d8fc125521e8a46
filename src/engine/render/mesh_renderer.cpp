/*
 * Hands the surfaces of a model's node, or of a ready-made shape, to the draw list. `surfaces`
 * settles which of the two it is, and the rest works from its result. A rigid mesh needs only the
 * object's matrix, while a skin gets one matrix for each joint, and its bounds are worked out from
 * the same matrices.
 */
#include "engine/render/mesh_renderer.hpp"

#include <map>

#include "engine/core/schema.hpp"
#include "engine/render/draw_list.hpp"

namespace nw {
namespace {

const Model::Surface& surface_of(Shape shape) {
    // A map never moves its entries, so the references and spans given out stay valid as other
    // shapes are added.
    static std::map<Shape, Model::Surface> surfaces;
    const auto [entry, is_new] = surfaces.try_emplace(shape);
    if (is_new) entry->second = {std::make_shared<Mesh>(build_shape(shape)), Material::plain(), {}};
    return entry->second;
}

}  // namespace

void MeshRenderer::describe(Schema<MeshRenderer>& schema) {
    schema.inherit<Renderer>();
    schema.add(MEMBERS(shape, model, node, joints));
}

const Model::Node& MeshRenderer::model_node() const {
    if (node < 0 || node >= std::ssize(model->nodes)) throw_bad_index(node, model->nodes.size());
    return model->nodes[node];
}

std::span<const Model::Surface> MeshRenderer::surfaces() const {
    return model ? std::span(model_node().surfaces) : std::span(&surface_of(shape), 1);
}

bool MeshRenderer::skinned() const { return model && model_node().skin >= 0; }

// `inverse_bind` takes a vertex into the joint's space at rest, and the joint's own matrix takes
// it from there to the world.
Mat4 MeshRenderer::joint_matrix(int index) const {
    const Object* joint = index < joints.count() ? joints[index].get() : nullptr;
    return joint ? joint->to_world() * model->skins[model_node().skin].inverse_bind[index] : object().to_world();
}

Aabb MeshRenderer::bounds() const {
    Aabb box;
    for (const Model::Surface& surface : surfaces()) {
        if (!skinned()) {
            box.add(surface.mesh->bounds.transformed(object().to_world()));
            continue;
        }
        // A posed vertex is a weighted mean of where its joints would put it, so a box around all
        // the moved boxes holds it.
        for (int joint = 0; const Aabb& moved : surface.mesh->joint_bounds) {
            if (!moved.empty()) box.add(moved.transformed(joint_matrix(joint)));
            ++joint;
        }
    }
    return box;
}

void MeshRenderer::draw(DrawList& list) {
    if (!skinned()) {
        for (int slot = 0; const Model::Surface& surface : surfaces()) {
            list.add_mesh(surface, *shared_material(slot++), object().to_world());
        }
        return;
    }
    // The pose belongs to the node's skin, so all surfaces share it. Being a member, it keeps its
    // memory between draws.
    pose_.resize(model->skins[model_node().skin].joints.size());
    for (int joint = 0; Mat4 & matrix : pose_) matrix = joint_matrix(joint++);
    const Aabb box = bounds();
    for (int slot = 0; const Model::Surface& surface : surfaces()) {
        list.add_skin(surface, *shared_material(slot++), pose_, box);
    }
}

}  // namespace nw
