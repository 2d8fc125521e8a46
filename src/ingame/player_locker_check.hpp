#pragma once

#include "engine/core/schema.hpp"

namespace nw {

/// On the player: tells the chaser which of her two hiding volumes applies.
class PlayerLockerCheck : public Component {
public:
    bool b_Locker_In = false;  ///< The player is looking out of a locker.

    static void describe(Schema<PlayerLockerCheck>& schema) { schema.add(MEMBERS(b_Locker_In)); }

private:
    void on_start() override { b_Locker_In = false; }
};

}  // namespace nw
