#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace nw {

class FirstPersonController;
class StaminaSource;

enum class PlayerType { rigidBodyPlayer, spectator };

/// Moves the player as the on-screen controls say: on foot through the `FirstPersonController` that follows it on the
/// same object, or flying through walls as a spectator. A control that is hidden gives no input.
class Tavo_PlayerMovement : public Component {
public:
    bool CANMOVE = true;
    PlayerType playerType = PlayerType::rigidBodyPlayer;
    bool isRunning = false;
    bool infiniteRunning = false;
    /// For ladders and water to set: neither counts as a fall.
    bool isClimbing = false;
    bool isSwimming = false;
    float staminaToRunAgain = 0.25F;  ///< The share that must be back after it has run out.

    Ref<Object> view;  ///< A spectator flies where this looks.
    float spectatorSpeed = 6;

    std::string joystickName = "Joystick";
    std::string runButtonName = "RunVButton";
    std::string forwardButtonName = "SpectatorForwardVButton";

    static void describe(Schema<Tavo_PlayerMovement>& schema);

    bool walking() const { return playerType == PlayerType::rigidBodyPlayer; }
    bool isGrounded() const;

private:
    void on_create() override;
    void on_update() override;

    Vec2 read_stick() const;
    void walk(Vec2 stick);
    void fly(Vec2 stick);
    bool has_breath();
    void spend_and_regain_stamina();

    Ref<FirstPersonController> legs_;
    Ref<StaminaSource> stamina_;
    bool flew_ = false;
    bool winded_ = false;
    float running_clock_ = 0;  ///< Lasts through pauses, so that tapping the button does not run for free.
    float resting_clock_ = 0;
};

}  // namespace nw
