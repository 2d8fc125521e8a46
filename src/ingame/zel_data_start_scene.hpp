#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// The state of the arrival and ending cut-scenes, which outlives scenes. Trigger volumes change it.
class ZelDataStartScene : public Component {
public:
    static constexpr float kCruisingThrottle = 0.4F;
    static inline Ref<ZelDataStartScene> Instance;

    float ThrottleSpeed = kCruisingThrottle;  ///< Of the cut-scene car.
    bool LightingEffect_Start = false;        ///< The lightning plays only while this is set.

    static void describe(Schema<ZelDataStartScene>& schema);

    /// The one in the scene. Throws when there is none.
    static Ref<ZelDataStartScene> find() { return component_on<ZelDataStartScene>("ZelDataStartScene"); }

private:
    void on_create() override;
};

}  // namespace nw
