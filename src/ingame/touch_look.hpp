#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// On the player: turns them, and tilts the main camera, by the touchpad on the object "Touchpad".
class FirstPersonExample_Cam : public Component {
public:
    static constexpr float kDegreesPerUnit = 12;
    static constexpr float kMaxPitch = 60;

    Ref<Object> myTransform;
    Ref<Object> cameraTransform;
    float rotation = 0;          ///< The pitch; up is positive.
    bool b_UseItemShow = false;  ///< Freezes the look.

    static void describe(Schema<FirstPersonExample_Cam>& schema);

    void PlayerRotation(float horizontal, float vertical);

private:
    void on_create() override { myTransform = &object(); }
    void on_start() override;
    void on_update() override;
};

}  // namespace nw
