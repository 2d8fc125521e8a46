#pragma once

#include <string>

namespace nw {

/// How one kind of collectable card is stored. Cards are numbered from 1, and the first is free.
struct CardDeck {
    std::string_view key_prefix;
    std::string_view current_key;  ///< Holds the number of the chosen card.
    int size;

    /// Holds 1 once that card is unlocked.
    std::string key_of(int number) const { return std::string(key_prefix) + std::to_string(number); }
};

inline constexpr CardDeck kCharacters{"Tulk_Char", "Tulk_CurrentChar", 6};
inline constexpr CardDeck kPages{"Tulk_Page", "Tulk_CurrentPage", 10};

}  // namespace nw
