#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// The stored wallet for scenes that have no shop. It outlives scenes.
class HeartsCoinsManager : public Component {
public:
    static inline Ref<HeartsCoinsManager> Instance;

    int initialHearts = 0, initialCoins = 0;  ///< What `Reset` reads when nothing is stored.
    int Hearts = 0, Coins = 0;                ///< Copies: writing them stores nothing.

    static void describe(Schema<HeartsCoinsManager>& schema);

    void Reset();
    void AddHearts(int amount);
    void AddCoins(int amount);
    void RemoveHearts(int amount) { AddHearts(-amount); }
    void RemoveCoins(int amount) { AddCoins(-amount); }

    /// Despite their names, these add coins.
    void AddHearts1() { AddCoins(1); }
    void AddHearts2() { AddCoins(2); }
    void AddHearts5() { AddCoins(5); }

private:
    void on_create() override;
    void on_start() override { Reset(); }
};

}  // namespace nw
