/*
 * Changes the stored coins and hearts and brings the controller's copies and labels to the new
 * totals.
 */
#include "frontend/wallet.hpp"

#include <algorithm>

#include "engine/store/store.hpp"
#include "engine/ui/label.hpp"
#include "ingame/stored_keys.hpp"

namespace nw {

// With a copy of 50 and 30 in the store, a price of 40 is refused.
bool Wallet::can_pay(int price) const { return std::min(coins_, store().get_int(kCoinKey)) >= price; }

void Wallet::add_coins(int change) const {
    coins_ = store().add_int(kCoinKey, change);
    for (const auto& label : coin_labels_) label->text = std::to_string(coins_);
}

void Wallet::add_hearts(int change) const {
    hearts_ = store().add_int(kHeartKey, change);
    heart_label_->text = std::to_string(hearts_);
}

}  // namespace nw
