#include "frontend/stored_values.hpp"

#include "engine/store/store.hpp"
#include "ingame/stored_keys.hpp"

namespace nw {

std::optional<bool> stored_flag(std::string_view key, bool when_missing) {
    const int value = store().get_int(key, when_missing ? 1 : 0);
    if (value != 0 && value != 1) return std::nullopt;
    return value == 1;
}

std::optional<int> stored_between(std::string_view key, int least, int most) {
    const int value = store().get_int(key);
    if (!store().has(key) || value < least || value > most) return std::nullopt;
    return value;
}

int stored_brightness() { return stored_between(kBrightnessKey, 1, 3).value_or(1); }

}  // namespace nw
