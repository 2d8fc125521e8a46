/*
 * Keeps on-screen copies of the stored hearts and coins, refreshed from the store by `Reset` and
 * by each change.
 */
#include "frontend/hearts_coins_manager.hpp"

#include "engine/core/schema.hpp"
#include "engine/store/store.hpp"
#include "ingame/sole_instance.hpp"
#include "ingame/stored_keys.hpp"

namespace nw {

void HeartsCoinsManager::describe(Schema<HeartsCoinsManager>& schema) {
    schema.add(MEMBERS(initialHearts, initialCoins, Hearts, Coins));
    // The same two fields are registered under a second name, so either name reaches them.
    schema.add_as("_hearts", &HeartsCoinsManager::Hearts);
    schema.add_as("_coins", &HeartsCoinsManager::Coins);
    schema.add(MEMBERS(Reset, AddHearts, AddCoins, RemoveHearts, RemoveCoins, AddHearts1, AddHearts2, AddHearts5));
}

void HeartsCoinsManager::on_create() { become_sole_instance(*this, Instance); }

void HeartsCoinsManager::Reset() {
    Hearts = store().get_int(kHeartKey, initialHearts);
    Coins = store().get_int(kCoinKey, initialCoins);
}

// The copy takes the store's result instead of adding to itself, so it also picks up changes made
// elsewhere.
void HeartsCoinsManager::AddHearts(int amount) { Hearts = store().add_int(kHeartKey, amount); }

void HeartsCoinsManager::AddCoins(int amount) { Coins = store().add_int(kCoinKey, amount); }

}  // namespace nw
