/*
 * Reads single settings from the store and vets them, so that a value out of range reaches the
 * caller as an empty optional, or as 1 for the brightness.
 */
#include "frontend/stored_values.hpp"

#include "engine/store/store.hpp"
#include "frontend/option_keys.hpp"
#include "ingame/stored_keys.hpp"

namespace nw {

std::optional<bool> stored_flag(std::string_view key, bool when_missing) {
    const int value = store().get_int(key, when_missing ? 1 : 0);
    if (value != 0 && value != 1) return std::nullopt;
    return value == 1;
}

std::optional<int> stored_between(std::string_view key, int least, int most) {
    const int value = store().get_int(key);
    // The number read for a missing key could lie within the range, so the key's presence is
    // tested too.
    if (!store().has(key) || value < least || value > most) return std::nullopt;
    return value;
}

int stored_brightness() { return stored_between(kBrightnessKey, 1, 3).value_or(1); }

std::optional<bool> stored_effects_on() { return stored_flag(kSoundKey, true); }

std::optional<float> stored_effects_volume() {
    const std::optional<int> step = stored_between(kVolumeKey, 1, kVolumeSteps);
    // The second flag only has to be valid: 0 and 1 both let the volume through.
    if (!step || !stored_flag(kOptionsClosedKey, true).has_value()) return std::nullopt;
    return static_cast<float>(*step) / kVolumeSteps;
}

}  // namespace nw
