/*
 * Shows or hides a lamp's parts on request, and separately dims a light by random levels. The
 * flicker alternates steady and failing phases of random length, draws a new level at short
 * intervals, and scales the remembered full intensity by it.
 */
#include "kits/horror/lamps.hpp"

#include "engine/core/schema.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/light.hpp"

namespace nw {
namespace {

constexpr float kLevelTime = 0.06F;
constexpr float kDarkLevel = 0.5F;

float draw(Vec2 range) { return graphics().random.number(range.x, range.y); }

}  // namespace

void Grel_SwitchableLamp::describe(Schema<Grel_SwitchableLamp>& schema) {
    schema.add(MEMBERS(isOn, lit, switchSound, SwitchOn, SwitchOff));
}

void Grel_SwitchableLamp::flip(bool on) {
    isOn = on;
    show_state();
    if (switchSound) play_sound_at(switchSound, object().position());
}

void Grel_SwitchableLamp::show_state() const {
    for (const Ref<Object>& part : lit) part->set_active(isOn);
}

void Grel_LightFlicker::describe(Schema<Grel_LightFlicker>& schema) {
    schema.add(MEMBERS(waver, steadyTime, failTime, failLevel, bulb));
}

void Grel_LightFlicker::on_enable() {
    light_ = sibling<Light>();
    full_intensity_ = written_intensity_ = light_->intensity;
    failing_ = false;
    phase_time_ = draw(steadyTime);
}

void Grel_LightFlicker::on_late_update() {
    phase_time_ -= delta_time();
    if (phase_time_ <= 0) {
        failing_ = !failing_;
        phase_time_ = draw(failing_ ? failTime : steadyTime);
    }
    level_time_ -= delta_time();
    if (level_time_ <= 0) pick_level();
    dim_to(level_);
}

void Grel_LightFlicker::pick_level() {
    level_time_ = kLevelTime;
    // With the defaults, a steady light draws from 0.88 to 1 and a failing one from 0.1 to 1.
    level_ = draw({failing_ ? failLevel : 1 - waver, 1});
}

void Grel_LightFlicker::dim_to(float level) {
    if (!light_) return;
    // An intensity other than the last one written was set by somebody else and becomes the new
    // full one. At level 0.5, a full 2 is written as 1; if another sets 3, 1.5 follows.
    if (light_->intensity != written_intensity_) full_intensity_ = light_->intensity;
    light_->intensity = written_intensity_ = full_intensity_ * level;
    if (bulb) bulb->set_active(level > kDarkLevel);
}

}  // namespace nw
