#include "frontend/wallet.hpp"

#include <algorithm>
#include <limits>

#include "engine/store/store.hpp"
#include "engine/ui/label.hpp"
#include "ingame/stored_keys.hpp"

namespace nw {

int add_to_stored(std::string_view key, int change) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t sum = std::int64_t{store().get_int(key)} + change;
    const int count = static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
    store().set_int(key, count);
    return count;
}

bool Wallet::can_pay(int price) const { return std::min(coins_, store().get_int(kCoinKey)) >= price; }

void Wallet::add_coins(int change) const {
    coins_ = add_to_stored(kCoinKey, change);
    for (const auto& label : coin_labels_) label->text = std::to_string(coins_);
}

void Wallet::add_hearts(int change) const {
    hearts_ = add_to_stored(kHeartKey, change);
    heart_label_->text = std::to_string(hearts_);
}

}  // namespace nw
