#pragma once

#include "engine/audio/audio_source.hpp"

namespace nw {

class Light;

/// A lamp that answers the messages "SwitchOn" and "SwitchOff".
class Grel_SwitchableLamp : public Component {
public:
    bool isOn = false;
    List<Ref<Object>> lit;  ///< Shown while it is on: its light, its glowing bulb, its buzz.
    Sound switchSound;

    static void describe(Schema<Grel_SwitchableLamp>& schema);

    void SwitchOn() { flip(true); }
    void SwitchOff() { flip(false); }

private:
    void on_start() override { show_state(); }

    void flip(bool on);
    void show_state() const;
};

/// Makes the `Light` on its object waver, with a short failure now and then. Disabled, it leaves the light as it was.
/// Others may go on setting the light's intensity: it dims whatever they set.
class Grel_LightFlicker : public Component {
public:
    float waver = 0.12F;    ///< The share of the brightness that comes and goes all the time.
    Vec2 steadyTime{2, 7};  ///< The range of seconds between failures.
    Vec2 failTime{0.1F, 0.5F};
    float failLevel = 0.1F;  ///< The least that is left during one.
    Ref<Object> bulb;        ///< Optional: hidden in the dark moments.

    static void describe(Schema<Grel_LightFlicker>& schema);

private:
    void on_enable() override;
    void on_late_update() override;
    void on_disable() override { dim_to(1); }

    void pick_level();
    void dim_to(float level);

    Ref<Light> light_;
    float full_intensity_ = 0;
    float written_intensity_ = 0;
    float level_ = 1;
    float level_time_ = 0;
    bool failing_ = false;
    float phase_time_ = 0;
};

}  // namespace nw
