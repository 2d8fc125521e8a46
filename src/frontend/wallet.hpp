#pragma once

#include <array>

#include "engine/core/ref.hpp"

namespace nw {

namespace ui {
class Label;
}

/// The stored coins and hearts together with a scene controller's copies and labels, which it keeps in step.
/// It refers to the controller's fields, so it is for use on the spot.
class Wallet {
public:
    using CoinLabels = std::array<Ref<ui::Label>, 2>;

    Wallet(int& coins, int& hearts, CoinLabels coin_labels, Ref<ui::Label> heart_label)
        : coins_(coins), hearts_(hearts), coin_labels_(std::move(coin_labels)), heart_label_(std::move(heart_label)) {}

    /// By the copy and by the store, so that a stale copy cannot overdraw it.
    bool can_pay(int price) const;
    void add_coins(int change) const;
    void add_hearts(int change) const;

private:
    int& coins_;
    int& hearts_;
    CoinLabels coin_labels_;
    Ref<ui::Label> heart_label_;
};

}  // namespace nw
