#pragma once

#include <optional>

#include "engine/core/type_name.hpp"

namespace nw {

/// Letters are named for their place on an American keyboard. Escape is also a phone's back key.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Space, Return, Tab, Backspace, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    MouseLeft, MouseRight, MouseMiddle,
};
// clang-format on

inline constexpr int kLetterCount = 26;
inline constexpr int kKeyCount = static_cast<int>(Key::MouseMiddle) + 1;

/// From 0 for A to 25 for Z; none for a key that is not a letter.
constexpr std::optional<int> letter_index(Key key) {
    const int index = static_cast<int>(key) - static_cast<int>(Key::A);
    if (index < 0 || index >= kLetterCount) return std::nullopt;
    return index;
}

template <>
inline constexpr int kEnumRange<Key> = kKeyCount;

}  // namespace nw
