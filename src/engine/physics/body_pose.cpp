/*
 * Blends a simulated object between the poses of its fixed steps, and compares it with the pose
 * written last to notice moves made by other code.
 */
#include "engine/physics/body_pose.hpp"

namespace nw {

void BodyPose::step_to(Object& object, Vec3 position, Quat rotation) {
    from_position_ = object.position();
    from_rotation_ = object.rotation();
    to_position_ = position;
    to_rotation_ = rotation;
    stepped_ = true;
    place(object, 1);
}

void BodyPose::show(Object& object, float fraction) {
    if (!stepped_) return;
    // Other code has moved the object, so both ends collapse onto its new place; otherwise the
    // blend would drag it back.
    if (object.position() != shown_position_) from_position_ = to_position_ = object.position();
    if (object.rotation() != shown_rotation_) from_rotation_ = to_rotation_ = object.rotation();
    place(object, fraction);
}

void BodyPose::place(Object& object, float fraction) {
    const Vec3 position = mix(from_position_, to_position_, fraction);
    if (position != object.position()) object.set_position(position);
    // Equal ends skip the blend, whose rounding could turn a resting object slightly.
    const Quat rotation = from_rotation_ == to_rotation_ ? to_rotation_ : mix(from_rotation_, to_rotation_, fraction);
    if (rotation != object.rotation()) object.set_rotation(rotation);
    shown_position_ = object.position();
    shown_rotation_ = object.rotation();
}

}  // namespace nw
