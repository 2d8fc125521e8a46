/*
 * Keeps the platformer's coin count in the store and shows it on a label, read again in each
 * frame.
 */
#include "extras/platformer2d/coins.hpp"

#include "engine/core/schema.hpp"
#include "engine/store/store.hpp"
#include "ingame/gauge.hpp"

namespace nw {
namespace {

constexpr int kFirstCoins = 25;

}  // namespace

int GlobalValue::SavedCoins() {
    // Seeding comes before the read, so a new player's first read already finds the starting
    // coins.
    store().seed_int(Coins, kFirstCoins);
    return store().get_int(Coins);
}

void GlobalValue::SavedCoins(int count) { store().set_int(Coins, count); }

void MainMenuUpdateCoins::describe(Schema<MainMenuUpdateCoins>& schema) { schema.add(MEMBERS(coins)); }

void MainMenuUpdateCoins::on_update() { show_number(*coins, GlobalValue::SavedCoins()); }

}  // namespace nw
