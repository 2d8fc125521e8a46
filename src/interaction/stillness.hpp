#pragma once

#include "engine/core/object.hpp"

namespace nw {

/// For a view in which the player holds still: no head bob, no peeking and no panting.
struct Stillness {
    bool hasHBob = false;  ///< These two: it was there to be switched off.
    bool hasPeak = false;

    void hold_still(const Object& player);
    void stop_holding_still(const Object& player) const;
};

}  // namespace nw
