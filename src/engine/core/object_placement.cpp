/*
 * Caches an object's world matrix and rotation, computed on demand from its local values and its
 * parent's. A changed local value marks the object and its descendants stale, and the next read
 * through to_world refreshes it and its ancestors. The setters for world space convert to the
 * parent's space and end in the local setters, which skip unchanged values.
 */
#include <glm/matrix.hpp>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace nw {

void Object::invalidate_placement() {
    if (placement_stale_) return;  // Then its children are stale too.
    placement_stale_ = true;
    for (const auto& child : children_) child->invalidate_placement();
    if (!reports_moves_) return;
    // Further moves before the next to_world call return early above, so they are reported once.
    for (const auto& component : components_) component->on_moved();
}

// Refreshes at once, because a stale object would leave invalidate_placement early and its next
// move would go unreported.
void Object::report_moves() {
    reports_moves_ = true;
    to_world();
}

const Mat4& Object::to_world() const {
    if (placement_stale_) {
        to_world_ = compose(local_position_, local_rotation_, local_scale_);
        rotation_ = local_rotation_;
        if (parent_) {
            // This call must come first: it also refreshes the parent's rotation_, read on the
            // next line.
            to_world_ = parent_->to_world() * to_world_;
            rotation_ = parent_->rotation_ * rotation_;
        }
        placement_stale_ = false;
        ++placement_version_;
    }
    return to_world_;
}

std::uint32_t Object::placement_version() const {
    to_world();
    return placement_version_;
}

Quat Object::rotation() const {
    to_world();
    return rotation_;
}

Vec3 Object::world_scale() const { return parent_ ? parent_->world_scale() * local_scale_ : local_scale_; }

Vec3 Object::point_to_local(Vec3 point) const {
    const Mat4& matrix = to_world();
    // A scale of 0 on one axis flattens the matrix, which then has no inverse.
    return glm::determinant(matrix) == 0 ? Vec3(0) : Vec3(glm::inverse(matrix) * Vec4(point, 1));
}

void Object::set_local_position(Vec3 position) {
    if (position == local_position_) return;
    local_position_ = position;
    invalidate_placement();
}

void Object::set_local_rotation(Quat rotation) {
    if (rotation == local_rotation_) return;
    local_rotation_ = glm::normalize(rotation);
    invalidate_placement();
}

void Object::set_local_scale(Vec3 scale) {
    if (scale == local_scale_) return;
    local_scale_ = scale;
    invalidate_placement();
}

void Object::set_position(Vec3 position) { set_local_position(parent_ ? parent_->point_to_local(position) : position); }

void Object::set_rotation(Quat rotation) {
    // The conjugate undoes the parent's rotation only while quaternions have unit length, which
    // set_local_rotation keeps up.
    set_local_rotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::translate(Vec3 offset, Space space) {
    set_position(position() + (space == Space::Own ? rotation() * offset : offset));
}

void Object::rotate(Vec3 degrees, Space space) {
    if (space == Space::Own) {
        set_local_rotation(local_rotation_ * from_euler(degrees));
    } else {
        set_rotation(from_euler(degrees) * rotation());
    }
}

void Object::rotate_around(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = turn_about(axis, degrees);
    // Half a turn about the y axis through (1, 0, 0) takes an object from (3, 0, 0) to (-1, 0, 0).
    set_position(point + turn * (position() - point));
    set_rotation(turn * rotation());
}

}  // namespace nw
