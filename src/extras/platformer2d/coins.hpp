#pragma once

#include "engine/core/component.hpp"

namespace nw {

namespace ui {
class Label;
}

/// The platformer's coins, which have nothing to do with the game's wallet.
struct GlobalValue {
    static constexpr const char* Coins = "Coins";

    /// A new player is given 25.
    static int SavedCoins();
    static void SavedCoins(int count);
};

class MainMenuUpdateCoins : public Component {
public:
    Ref<ui::Label> coins;

    static void describe(Schema<MainMenuUpdateCoins>& schema);

private:
    void on_update() override;
};

}  // namespace nw
