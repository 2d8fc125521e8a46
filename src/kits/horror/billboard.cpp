/*
 * Each late update turns a stored facing towards the camera at a limited rate.
 */
#include "kits/horror/billboard.hpp"

#include "engine/core/schema.hpp"

namespace nw {

void Grel_Billboard::describe(Schema<Grel_Billboard>& schema) { schema.add(MEMBERS(turnSpeed)); }

void Grel_Billboard::on_late_update() {
    const Ref<Object> camera = find("Camera");
    if (!camera) return;
    // Leaving out the height keeps the object upright under a higher camera.
    const Vec3 way = camera->position() - object().position();
    facing_ = rotate_towards(facing_, look_rotation({way.x, 0, way.z}), turnSpeed * delta_time());
    object().set_rotation(facing_);
}

}  // namespace nw
