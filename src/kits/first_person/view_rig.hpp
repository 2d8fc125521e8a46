#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// The camera's holder. Head bob, peeking and shaking each add their share during the updates, and the sum is applied
/// once, so none of them has to know of the others.
class ViewRig : public Component {
public:
    Vec3 kick{0};  ///< A further turn in degrees, for an animation to drive.

    static void describe(Schema<ViewRig>& schema);

    /// For this frame only.
    void sway(Vec3 offset, Vec3 degrees);

private:
    void on_create() override { rest_ = object().local_position(); }
    void on_late_update() override;

    Vec3 rest_{0};
    Vec3 offset_{0};
    Vec3 turn_{0};
};

}  // namespace nw
