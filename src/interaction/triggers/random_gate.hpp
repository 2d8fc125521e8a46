#pragma once

#include "engine/core/random.hpp"

namespace nw {

/// Lets 9 entries in 199 through in random mode, and all of them otherwise. Ask it before looking at who entered:
/// anything that enters uses up a draw.
inline bool passes_random_gate(bool random_mode) { return !random_mode || random_int(1, 200) < 10; }

}  // namespace nw
