/*
 * Turns the target by the pointer's movement while the left button is held, and sets its angles
 * each frame from the running totals, so the pose stays on release.
 */
#include "interaction/items/examine_rotation.hpp"

#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"

namespace nw {
namespace {

constexpr float kMaxTilt = 360;

}  // namespace

void Grel_ExamineRotation::describe(Schema<Grel_ExamineRotation>& schema) {
    schema.add(MEMBERS(target, speedy, speedx, rootx, rooty));
}

void Grel_ExamineRotation::on_update() {
    if (input().held(Key::MouseLeft)) {
        // Only the tilt is limited: 355 plus 10 stops at 360.
        rooty = std::clamp(rooty + input().axis("Mouse Y") * speedy, -kMaxTilt, kMaxTilt);
        rootx += input().axis("Mouse X") * speedx;
    }
    target->set_euler({rooty, -rootx, 0});
}

}  // namespace nw
