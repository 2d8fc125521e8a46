/*
 * Sums the sways of a frame and applies them on top of the rest pose.
 */
#include "kits/first_person/view_rig.hpp"

#include "engine/core/schema.hpp"

namespace nw {

void ViewRig::describe(Schema<ViewRig>& schema) { schema.add(MEMBERS(kick)); }

void ViewRig::sway(Vec3 offset, Vec3 degrees) {
    offset_ += offset;
    turn_ += degrees;
}

void ViewRig::on_late_update() {
    // Emptying the sum here keeps sways from piling up.
    object().set_local_position(rest_ + std::exchange(offset_, Vec3(0)));
    object().set_local_euler(kick + std::exchange(turn_, Vec3(0)));
}

}  // namespace nw
