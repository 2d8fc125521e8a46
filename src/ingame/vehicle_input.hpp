#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/input/key.hpp"

namespace nw {

class VehicleController;
class ZelDataStartScene;

/// Drives the cut-scene car: the throttle comes from `ZelDataStartScene`, steering and brakes from the input axes.
/// An axis without a name reads 0, which takes that control away from the player.
class VehicleStandardInput : public Component {
public:
    enum class ThrottleAndBrakeInput { SingleAxis, SeparateAxes };

    Ref<VehicleController> target;  ///< Unset for the one on this object.
    bool continuousForwardAndReverse = true;
    ThrottleAndBrakeInput throttleAndBrakeInput = ThrottleAndBrakeInput::SingleAxis;
    std::string steerAxis = "Horizontal";
    std::string throttleAndBrakeAxis = "Vertical";
    std::string throttleAxis = "Fire2";
    std::string brakeAxis = "Fire3";
    std::string handbrakeAxis = "Jump";
    Key resetVehicleKey = Key::Return;

    static void describe(Schema<VehicleStandardInput>& schema);

private:
    void on_enable() override;
    void on_update() override;
    void on_fixed_update() override;

    float brake() const;

    bool m_doReset = false;
    Ref<ZelDataStartScene> Zelds_Ctrl;
};

}  // namespace nw
