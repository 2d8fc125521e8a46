#pragma once

#include "engine/core/component.hpp"

namespace nw {

class FirstPersonController;
class ViewRig;

/// Moves the `ViewRig` on its object with the player's steps, and with their breath while they stand.
class HeadBobController : public Component {
public:
    /// At walking speed; it grows with the pace.
    float stepHeight = 0.022F;
    float stepSway = 0.016F;
    float stepRoll = 0.3F;  ///< Degrees.
    float breathHeight = 0.005F;

    static void describe(Schema<HeadBobController>& schema);

private:
    void on_start() override;
    void on_update() override;

    Ref<FirstPersonController> legs_;
    Ref<ViewRig> rig_;
    float strength_ = 0;
    float strength_velocity_ = 0;
};

}  // namespace nw
