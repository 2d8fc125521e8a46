/*
 * Works out a strain from the stamina left and moves the panting volume gradually towards it.
 */
#include "kits/horror/stamina.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/schema.hpp"
#include "kits/first_person/stamina_source.hpp"

namespace nw {
namespace {

constexpr float kVolumePerSecond = 0.5F;

}  // namespace

void Grel_Stamina::describe(Schema<Grel_Stamina>& schema) {
    schema.add(MEMBERS(panting, pantingVolume, pantsBelow, Busy));
}

void Grel_Stamina::on_start() { stamina_ = sibling<StaminaSource>(); }

void Grel_Stamina::on_update() {
    // With the defaults, stamina of 0.6 or more is silent, and 0.3 gives a strain of 0.5.
    const float strain = busy_ ? 0 : clamp01(1 - stamina_->stamina_left() / pantsBelow);
    panting->volume = move_towards(panting->volume, strain * pantingVolume, kVolumePerSecond * delta_time());
}

}  // namespace nw
