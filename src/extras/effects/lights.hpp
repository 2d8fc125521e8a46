#pragma once

#include "engine/core/component.hpp"

/// Each of these drives the `Light` on its object.
namespace nw {

class Light;

/// The base of the flickers: a random intensity, held for a random time.
class Flicker : public Component {
public:
    float MinTime = 0, MaxTime = 0.005F;
    float MinIntensity = 0, MaxIntensity = 4;
    float pauseTime = 0;  ///< Until the next change. Scenes call it `m_PauseTime` on the trigger.
    float m_CurIntensity = 0;

    static void describe(Schema<Flicker>& schema);

protected:
    /// Call once a frame. True when it has drawn another `m_CurIntensity`.
    bool flicker();
};

class Ulv_LightBlink : public Flicker {
public:
    bool BlinkOn = true;

    static void describe(Schema<Ulv_LightBlink>& schema);

private:
    void on_update() override;
};

/// Flickers only while the object named "GameObjectHatman" is near, and a little below the light.
class Ulv_LightBlinkTrigger : public Flicker {
public:
    float m_Intensity = 0;  ///< At rest: the light's, when this was made.
    Ref<Object> m_HatMan;   ///< Looked up once, at the start.

    static void describe(Schema<Ulv_LightBlinkTrigger>& schema);

private:
    void on_create() override;
    void on_start() override { m_HatMan = find("GameObjectHatman"); }
    void on_update() override;

    bool haunted() const;
};

/// A light that fades or pulses, with changes at set times after its start. A time of 0 is never.
class Sov_Trul_Lighting : public Component {
public:
    float lighting = 1;     ///< Intensity a second.
    Ref<Light> lightPower;  ///< Its object's, from its start.

    bool flashFlg = false;  ///< It is off until `flashTimer`.
    float flashTimer = 0.3F;
    float revOnTime = 0;  ///< The fade turns into a rise.

    bool lightKeepFlg = false;  ///< The fade is held, from `keepOnTime` and for `keepTime`.
    float keepOnTime = 0, keepTime = 0;

    bool flashingFlg = false;  ///< It pulses, until `flashingOff`.
    bool lightOffFlg = false;  ///< The pulse is falling.
    float minLight = 0, maxLight = 1;
    float flashingOff = 0;
    float flashingOffPower = 0;  ///< When set, it then fades at this rate from `flashingOffIntensity`.
    float flashingOffIntensity = 1;

    static void describe(Schema<Sov_Trul_Lighting>& schema);

private:
    void on_start() override;
    void on_update() override;

    Routine flash();
    Routine reverse();
    Routine keep_on();
    Routine stop_pulsing();
    void pulse();
};

}  // namespace nw
