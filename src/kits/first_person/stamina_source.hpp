#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// What limits running. `Tavo_PlayerMovement` on the same object calls its operations "DecreaseStamina" and
/// "IncreaseStamina" by name, at these periods, while the player runs and rests.
class StaminaSource : public Component {
public:
    float staminaDecreaseTime = 2;
    float staminaIncreaseTime = 2;

    /// From 0, empty, to 1.
    virtual float stamina_left() const = 0;
};

}  // namespace nw
