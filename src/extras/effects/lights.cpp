/*
 * Changes the intensity of a light over time, by random flicker or by a steady fade or pulse. The
 * flickering classes call flicker() in their updates and copy `m_CurIntensity` to the light.
 * Sov_Trul_Lighting starts routines that wait and then change flags and rates, and its update acts
 * on those shared fields in the next frames.
 */
#include "extras/effects/lights.hpp"

#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "engine/render/light.hpp"

namespace nw {
namespace {

constexpr float kHauntHeight = 3;
constexpr float kHauntRange = 20;

}  // namespace

void Flicker::describe(Schema<Flicker>& schema) { schema.add(MEMBERS(MinTime, MaxTime, MinIntensity, MaxIntensity)); }

bool Flicker::flicker() {
    pauseTime -= delta_time();
    if (pauseTime > 0) return false;
    // The pause is set afresh, not added to what was left. With the default limits it is shorter
    // than a frame at 60 frames a second, so the intensity changes every frame.
    pauseTime = random_float(MinTime, MaxTime);
    m_CurIntensity = random_float(MinIntensity, MaxIntensity);
    return true;
}

void Ulv_LightBlink::describe(Schema<Ulv_LightBlink>& schema) {
    schema.inherit<Flicker>();
    schema.add(MEMBERS(BlinkOn, pauseTime));
}

void Ulv_LightBlink::on_update() {
    if (BlinkOn && flicker()) sibling<Light>()->intensity = m_CurIntensity;
}

void Ulv_LightBlinkTrigger::describe(Schema<Ulv_LightBlinkTrigger>& schema) {
    schema.inherit<Flicker>();
    schema.add(MEMBERS(m_Intensity, m_CurIntensity, m_HatMan));
    schema.add_as("m_PauseTime", &Ulv_LightBlinkTrigger::pauseTime);
}

// Taken at creation, before on_update() starts to overwrite the light's intensity.
void Ulv_LightBlinkTrigger::on_create() { m_Intensity = sibling<Light>()->intensity; }

void Ulv_LightBlinkTrigger::on_update() {
    const bool flickering = haunted();
    if (flickering) flicker();
    sibling<Light>()->intensity = flickering ? m_CurIntensity : m_Intensity;
}

bool Ulv_LightBlinkTrigger::haunted() const {
    if (!m_HatMan || !m_HatMan->shown()) return false;
    // Points from the figure up to the light. A light at height 4 flickers for a figure at 2, but
    // not for one at 0.5, which is 3.5 below.
    const Vec3 offset = object().position() - m_HatMan->position();
    return offset.y > 0 && offset.y < kHauntHeight && glm::length(offset) < kHauntRange;
}

void Sov_Trul_Lighting::describe(Schema<Sov_Trul_Lighting>& schema) {
    schema.add(MEMBERS(lighting, lightPower, flashFlg, flashTimer, revOnTime, lightKeepFlg, keepOnTime, keepTime));
    schema.add(
        MEMBERS(flashingFlg, lightOffFlg, minLight, maxLight, flashingOff, flashingOffPower, flashingOffIntensity));
}

void Sov_Trul_Lighting::on_start() {
    // Set before the routines start, since they use it.
    lightPower = sibling<Light>();
    if (flashFlg) start(flash());
    if (revOnTime > 0) start(reverse());
    if (keepOnTime > 0) start(keep_on());
    if (flashingOff > 0) start(stop_pulsing());
}

Routine Sov_Trul_Lighting::flash() {
    lightPower->set_enabled(false);
    co_await seconds(flashTimer);
    lightPower->set_enabled(true);
}

Routine Sov_Trul_Lighting::reverse() {
    co_await seconds(revOnTime);
    // A negative rate makes the fade's subtraction a rise. A light already at 0 stays dark,
    // because the fade skips it.
    lighting = -lighting;
}

Routine Sov_Trul_Lighting::keep_on() {
    co_await seconds(keepOnTime);
    lightKeepFlg = true;
}

Routine Sov_Trul_Lighting::stop_pulsing() {
    co_await seconds(flashingOff);
    flashingFlg = false;
    // Without a new rate the light fades on from where the pulse left it, at the old `lighting`.
    if (flashingOffPower <= 0) co_return;
    lightPower->intensity = flashingOffIntensity;
    lighting = flashingOffPower;
}

void Sov_Trul_Lighting::on_update() {
    Light& light = *lightPower;
    if (flashingFlg) {
        pulse();
    } else if (light.intensity > 0 && light.enabled() && !lightKeepFlg) {
        light.intensity = std::max(light.intensity - lighting * delta_time(), 0.0F);
    }
    // A `keepTime` of 0 skips the countdown, so the fade is then held for good.
    if (lightKeepFlg && keepTime > 0) {
        keepTime -= delta_time();
        lightKeepFlg = keepTime > 0;
    }
}

void Sov_Trul_Lighting::pulse() {
    float& intensity = lightPower->intensity;
    intensity += (lightOffFlg ? -lighting : lighting) * delta_time();
    // The limit depends on the direction, which gives the swing. Between 0 and 1, rising past 1
    // sets the flag, and it stays set until the intensity is down to 0 or less.
    lightOffFlg = intensity > (lightOffFlg ? minLight : maxLight);
}

}  // namespace nw
