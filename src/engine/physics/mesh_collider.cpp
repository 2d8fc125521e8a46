/*
 * Flattens a model's nodes into a list of triangle corners, three to a triangle, with the object's
 * world scale applied. The object's position and rotation stay out, because PhysicsWorld::place
 * puts those on the Bullet object.
 */
#include "engine/core/schema.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/model.hpp"

namespace nw {
namespace {

void append_triangles(const Model::Node& node, const Mat4& placement, std::vector<Vec3>& corners) {
    for (const Model::Surface& surface : node.surfaces) {
        for (const std::uint32_t index : surface.mesh->indices) {
            corners.emplace_back(placement * Vec4(surface.mesh->position(index), 1));
        }
    }
}

}  // namespace

void MeshCollider::describe(Schema<MeshCollider>& schema) {
    schema.inherit<Collider>();
    schema.add(MEMBERS(model, node));
}

ColliderShape MeshCollider::shape() const {
    const Mat4 scaled = compose(Vec3(0), kNoRotation, object().world_scale());
    ColliderShape form;
    std::vector<Mat4> placements;
    std::vector<bool> taken;
    for (const Model::Node& each : model->nodes) {
        const bool is_root = each.parent < 0;
        placements.push_back((is_root ? scaled : placements[each.parent]) *
                             compose(each.position, each.rotation, each.scale));
        // A node is taken when no name is given, when its name matches or when its parent was
        // taken, so a named node brings its whole subtree. Both lookups by parent index need
        // parents to come before their children.
        taken.push_back(node.empty() || each.name == node || (!is_root && taken[each.parent]));
        if (taken.back()) append_triangles(each, placements.back(), form.triangles);
    }
    if (form.triangles.empty()) throw Fault("the model has no triangles in \"" + node + "\"");
    return form;
}

}  // namespace nw
