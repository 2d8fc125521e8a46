/*
 * Drives a car from its input fields with a simple two-axle steering model. Each frame settles the
 * speed first, then derives from it the distance travelled, which in turn sets the turn of the
 * body, the step forward and the roll of the wheels.
 */
#include "kits/vehicle/vehicle_controller.hpp"

#include "engine/core/schema.hpp"

namespace nw {

void VehicleController::describe(Schema<VehicleController>& schema) {
    schema.add(MEMBERS(steerInput, throttleInput, brakeInput, handbrakeInput, speed, maxSpeed, acceleration,
                       engineBraking, brakePower, maxSteerAngle, wheelBase, wheelRadius, steeredWheels, fixedWheels,
                       ResetVehicle));
}

void VehicleController::ResetVehicle() {
    // The inputs are kept, so a throttle still held gets the car moving again on the next update.
    speed = 0;
    // Only the heading survives; pitch and roll go to zero.
    object().set_euler({0, object().euler().y, 0});
}

void VehicleController::on_update() {
    adjust_speed();
    const float travelled = speed * delta_time();
    // The turn per metre is tan(angle) / wheelBase: 32 degrees over 2.7 m gives about 0.23 radians
    // a metre, a circle of roughly 4.3 m radius. Multiplied by the signed distance, it yields no
    // turn at a standstill and the opposite turn in reverse.
    const float curvature = std::tan(glm::radians(steerInput * maxSteerAngle)) / wheelBase;
    object().rotate({0, glm::degrees(travelled * curvature), 0});
    object().translate(kForward * travelled);
    turn_wheels(travelled);
}

void VehicleController::adjust_speed() {
    const float cruise = throttleInput * maxSpeed;
    // Magnitudes are compared, so full reverse at 10 m/s uses acceleration to slow down, while
    // half throttle (12.5) at 20 m/s uses engineBraking.
    const float pull = std::abs(cruise) > std::abs(speed) ? acceleration : engineBraking;
    speed = move_towards(speed, cruise, pull * delta_time());
    // The stronger of the two brakes counts, not their sum. At the defaults a full brake (9)
    // outweighs a full throttle (4).
    speed = move_towards(speed, 0, std::max(brakeInput, handbrakeInput) * brakePower * delta_time());
}

void VehicleController::turn_wheels(float travelled) {
    // Distance over radius is an angle in radians: 0.32 m on a 0.32 m wheel is about 57.3 degrees.
    // Wrapping at 360 keeps the running sum small and so precise.
    wheel_roll_ = repeat(wheel_roll_ + glm::degrees(travelled / wheelRadius), 360);
    for (const auto& wheel : steeredWheels) wheel->set_local_euler({wheel_roll_, steerInput * maxSteerAngle, 0});
    for (const auto& wheel : fixedWheels) wheel->set_local_euler({wheel_roll_, 0, 0});
}

}  // namespace nw
