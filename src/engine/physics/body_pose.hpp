#pragma once

#include "engine/core/object.hpp"

namespace nw {

/// Where the last two fixed steps left a simulated object, so that it can be drawn between them.
/// Whenever other code has moved the object since, that move stands.
class BodyPose {
public:
    /// Puts the object where a step has brought it.
    void step_to(Object& object, Vec3 position, Quat rotation);
    /// Puts it that far from the step before the last to the last: 1 is where it really is.
    void show(Object& object, float fraction);

private:
    Vec3 from_position_{0};
    Vec3 to_position_{0};
    Quat from_rotation_ = kNoRotation;
    Quat to_rotation_ = kNoRotation;
    Vec3 shown_position_{0};
    Quat shown_rotation_ = kNoRotation;
    bool stepped_ = false;

    void place(Object& object, float fraction);
};

}  // namespace nw
