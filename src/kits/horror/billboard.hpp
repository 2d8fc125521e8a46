#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// Turns its object about the vertical axis to face the object named "Camera".
class Grel_Billboard : public Component {
public:
    float turnSpeed = 720;  ///< Degrees a second.

    static void describe(Schema<Grel_Billboard>& schema);

private:
    void on_enable() override { facing_ = object().rotation(); }
    void on_late_update() override;

    Quat facing_ = kNoRotation;  ///< Kept here, so that it wins over whatever else turns the object.
};

}  // namespace nw
