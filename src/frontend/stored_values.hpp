#pragma once

#include <optional>
#include <string_view>

namespace nw {

/// A stored 0 or 1. Any other value is neither, and whoever asks then changes nothing.
std::optional<bool> stored_flag(std::string_view key, bool when_missing);

/// A stored value from `least` to `most`; none for a missing key or any other value.
std::optional<int> stored_between(std::string_view key, int least, int most);

/// 1, 2 or 3. Whatever else is stored counts as 1.
int stored_brightness();

/// The effect switch and the effect volume (0.1 to 1) as the options have them; none where the store holds nothing
/// that the options would apply.
std::optional<bool> stored_effects_on();
std::optional<float> stored_effects_volume();

}  // namespace nw
