#pragma once

#include "engine/core/component.hpp"

namespace nw {

class ViewRig;

/// On the player: answers the message "Shake" by shaking the `ViewRig` below it.
class Grel_CameraShake : public Component {
public:
    float degrees = 3;       ///< At strength 1.
    float distance = 0.04F;  ///< At strength 1.
    float halfLife = 0.22F;

    static void describe(Schema<Grel_CameraShake>& schema);

    /// 0.3 is a start, 1 a blow and 2 a blast.
    void Shake(float strength) { strength_ = std::max(strength_, strength); }

private:
    void on_start() override;
    void on_update() override;

    Ref<ViewRig> rig_;
    float strength_ = 0;
};

}  // namespace nw
