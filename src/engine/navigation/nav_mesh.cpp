/*
 * Gathers the scene's solid colliders when a `NavMesh` is enabled and hands their triangles to
 * `Navigation` for baking; disabling it discards the result. `find_path` asks the baked mesh, or
 * draws a straight line when there is none.
 */
#include "engine/navigation/nav_mesh.hpp"

#include <algorithm>

#include "engine/core/schema.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/navigation/pathfinder.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/rigidbody.hpp"

namespace nw {

void NavMesh::describe(Schema<NavMesh>& schema) {
    schema.add(MEMBERS(agent_radius, agent_height, step_height, slope_limit, layers, leave_out, head_start));
}

void NavMesh::on_enable() {
    BakeOrder order{{}, agent_radius, agent_height, step_height, slope_limit};
    for (const auto& root : root_objects()) {
        for (const Ref<Collider>& collider : root->get_all_in_children<Collider>()) {
            // The triangles are copied into the order here, so the bake works on its own data
            // while the scene moves on.
            if (bakes(*collider)) std::ranges::copy(collider->world_triangles(), std::back_inserter(order.triangles));
        }
    }
    scene_navigation().begin_baking(std::move(order), head_start);
}

void NavMesh::on_disable() { scene_navigation().discard(); }

// Leaves out what may move by itself, as the mesh is not updated afterwards: a body, an agent or a
// character would leave a hole where it once stood.
bool NavMesh::bakes(const Collider& collider) const {
    const Object& object = collider.object();
    const bool solid = object.shown() && collider.enabled() && !collider.is_trigger();
    const bool wanted = layers.has(object.layer()) && std::ranges::count(leave_out, object.tag()) == 0;
    return solid && wanted && !collider.body() && !object.get_in_parents<NavAgent>() &&
           !object.get_in_parents<CharacterController>();
}

float NavPath::length() const {
    float total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

NavPath find_path(Vec3 from, Vec3 to) {
    const Pathfinder* pathfinder = scene_navigation().pathfinder();
    // The line stays at the start's height: from (0, 1, 0) to (4, 3, 0) it ends at (4, 1, 0), and
    // counts as complete.
    return pathfinder ? pathfinder->find_path(from, to) : NavPath{{from, {to.x, from.y, to.z}}};
}

}  // namespace nw
