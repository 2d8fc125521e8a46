#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// A car on level ground, whose origin is on the road under its middle. It collides with nothing, but its collider
/// sets off triggers. It moves once a frame, so a camera inside it is steady.
class VehicleController : public Component {
public:
    float steerInput = 0;      ///< -1, left, to 1.
    float throttleInput = 0;   ///< -1, reverse, to 1.
    float brakeInput = 0;      ///< 0 to 1.
    float handbrakeInput = 0;  ///< 0 to 1.
    float speed = 0;           ///< Signed, in metres a second.

    float maxSpeed = 25;  ///< Each throttle settles at its share of this.
    float acceleration = 4;
    float engineBraking = 3;  ///< How quickly it slows when it is faster than its throttle.
    float brakePower = 9;
    float maxSteerAngle = 32;
    float wheelBase = 2.7F;
    float wheelRadius = 0.32F;
    List<Ref<Object>> steeredWheels, fixedWheels;

    static void describe(Schema<VehicleController>& schema);

    /// Stops it and stands it on its wheels.
    void ResetVehicle();

private:
    void on_update() override;

    void adjust_speed();
    void turn_wheels(float travelled);

    float wheel_roll_ = 0;
};

}  // namespace nw
