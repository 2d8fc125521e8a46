#pragma once

#include <string>

#include "engine/core/component.hpp"

/// What turns in the shooter: after a target, or with the mouse.
namespace nw {

/// The base of the two that ease towards a target in each physics step.
class SmoothLook : public Component {
public:
    Ref<Object> targetObj;
    int speed = 5;

    static void describe(Schema<SmoothLook>& schema);

protected:
    Quat facing_target() const;
    void ease_towards(Quat rotation) const;
};

/// Looks at the object named `GO_Name`.
class Druv_SmoothLookAT : public SmoothLook {
public:
    bool BigZombie = false;  ///< Stays upright, and aims a little to the left, as his axe falls on the right.
    bool copter = false;     ///< Keeps the scene's `targetObj`.
    int ch_idx = 0;
    std::string GO_Name = "Player";

    static void describe(Schema<Druv_SmoothLookAT>& schema);

private:
    void on_start() override;
    void on_fixed_update() override;
};

class Druv_SmoothLookAT1 : public SmoothLook {
public:
    bool Free = false;  ///< May also look up and down.

    static void describe(Schema<Druv_SmoothLookAT1>& schema);

private:
    void on_fixed_update() override;
};

/// Mouse look.
class Druv_CameraRotation : public Component {
public:
    float speedH = 2, speedV = 2;
    float yaw = 0, pitch = 0;

    static void describe(Schema<Druv_CameraRotation>& schema);

private:
    void on_start() override { object().set_rotation(kNoRotation); }
    void on_late_update() override;
};

/// Turns the shooter's body and spine to the aim that goes with standing, walking or running.
class Druv_ComboTest : public Component {
public:
    Ref<Object> Parent, lowerSpine;
    Ref<Object> MainCamera;    ///< Has the `Druv_PlayerControl`.
    List<Ref<Object>> target;  ///< One for each of its `stateAnim`.
    int state = 0;

    static void describe(Schema<Druv_ComboTest>& schema);

private:
    void on_late_update() override;
};

/// Lets a held weapon lag behind the mouse.
class SwayWeapon : public Component {
public:
    float amount = 0.02F, maxAmount = 0.03F;
    float Smooth = 3, SmoothRotation = 2;
    float tiltAngle = 25;
    Vec3 def{0};  ///< Where it was held at the start.

    static void describe(Schema<SwayWeapon>& schema);

private:
    void on_start() override { def = object().local_position(); }
    void on_update() override;
};

/// Leans a held weapon into the turn, while the cursor is locked.
class TiltWeapon : public Component {
public:
    float smooth = 4;
    float tiltAngle = 5;
    bool on = false;

    static void describe(Schema<TiltWeapon>& schema);

private:
    void on_update() override;
};

}  // namespace nw
