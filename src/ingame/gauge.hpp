#pragma once

#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

/// How the HUD shows amounts.
namespace nw {

inline void show_number(ui::Label& label, int number) { label.text = std::to_string(number); }

/// Where `amount` lies between the two, from 0 to 1.
inline float share_of(int amount, int least, int most) {
    return most > least ? static_cast<float>(amount - least) / static_cast<float>(most - least) : 0;
}

/// One frame's step of a filled image towards that share.
inline void ease_gauge(ui::Image& bar, float share, float& velocity, float smooth_time) {
    bar.fill_amount = smooth_damp(bar.fill_amount, share, velocity, smooth_time, delta_time());
}

}  // namespace nw
