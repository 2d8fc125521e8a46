/*
 * Converts between world, clip and screen space for a camera, and keeps the list of running
 * cameras up to date as they are switched on and off. The conversions share `half_extent`, so
 * drawing and picking agree on what is in view. Screen points carry their depth in z, which lets
 * `screen_to_world` undo `world_to_screen`.
 */
#include "engine/render/camera.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/core/schema.hpp"
#include "engine/render/graphics.hpp"

namespace nw {

void Camera::describe(Schema<Camera>& schema) {
    schema.add(MEMBERS(field_of_view, orthographic, orthographic_size, near_clip, far_clip));
    schema.add(MEMBERS(depth, layers, clears, background));
}

Ref<Camera> Camera::main() {
    // In the order of being enabled, so the earliest tagged one wins, whatever its `depth`.
    for (Camera* camera : graphics().cameras) {
        if (camera->object().has_tag("MainCamera")) return camera;
    }
    return {};
}

void Camera::on_enable() { graphics().cameras.push_back(this); }

void Camera::on_disable() { std::erase(graphics().cameras, this); }

float Camera::aspect() const { return screen_size().x / screen_size().y; }

Vec2 Camera::half_extent(float distance) const {
    // At 60 degrees and a distance of 10 this is 10 * tan(30) = 5.77; an orthographic view is as
    // high at any distance.
    const float height = orthographic ? orthographic_size : distance * std::tan(glm::radians(field_of_view) / 2);
    return {height * aspect(), height};
}

Mat4 Camera::world_to_clip() const {
    const Vec2 half = half_extent(near_clip);
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_clip, far_clip)
                                : glm::perspectiveLH_NO(glm::radians(field_of_view), aspect(), near_clip, far_clip);
    // A scale of 1 keeps the object's own scale out of the view.
    return projection * glm::inverse(compose(object().position(), object().rotation(), Vec3(1)));
}

Vec3 Camera::world_to_screen(Vec3 point) const {
    const Vec3 seen = glm::conjugate(object().rotation()) * (point - object().position());
    // Dividing by the half extent gives -1 to 1 across the view, so a point straight ahead lands
    // at (0 + 1) / 2, mid-screen.
    return {(Vec2(seen) / half_extent(seen.z) + 1.0F) / 2.0F * screen_size(), seen.z};
}

Vec3 Camera::screen_to_world(Vec3 point) const {
    const Vec2 aside = (Vec2(point) / screen_size() * 2.0F - 1.0F) * half_extent(point.z);
    return object().position() + object().rotation() * Vec3(aside, point.z);
}

Ray Camera::screen_ray(Vec2 point) const {
    const Vec3 origin = screen_to_world({point, near_clip});
    // A second point one unit deeper gives the direction for both projections; orthographic rays
    // come out parallel.
    return {origin, normalized(screen_to_world({point, near_clip + 1}) - origin)};
}

}  // namespace nw
