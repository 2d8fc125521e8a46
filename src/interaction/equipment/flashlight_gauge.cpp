/*
 * Finds the flashlight's HUD objects and writes the charge, the spares and the fade to them.
 * `find_objects` must have returned true before the other methods run, as they use the references
 * it fills.
 */
#include "interaction/equipment/flashlight_gauge.hpp"

#include <fmt/format.h>

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "interaction/hints.hpp"

namespace nw {
namespace {

constexpr std::array kBarNames{"20%", "40%", "60%", "80%", "100%"};
constexpr float kChargePerBar = 20;
constexpr float kFullScale = kChargePerBar * kBarNames.size();
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

bool FlashlightGauge::find_objects() {
    if (FlashlightUI) return true;
    const Ref<Object> group = find("BatteryCounter");
    if (!group) return false;
    BatteryIcon = component_on<ui::Image>("BatteryIcon");
    BatteryQuantity = component_on<ui::Label>("BatteryQuantity");
    std::ranges::transform(kBarNames, bars_.begin(), component_on<ui::Image>);
    // Set last, because it marks the whole search as done.
    FlashlightUI = group;
    return true;
}

void FlashlightGauge::show_charge(float charge) const {
    BatteryIcon->color = charge < kChargePerBar ? kRed : kWhite;
    // Above 100 the bars keep their last state.
    if (charge > kFullScale) return;
    float bar_begins = 0;
    for (const Ref<ui::Image>& bar : bars_) {
        // A bar lights as soon as the charge passes its start: 45 lights those from 0, 20 and 40,
        // while exactly 40 lights two.
        bar->set_enabled(charge > bar_begins);
        bar_begins += kChargePerBar;
    }
}

void FlashlightGauge::show_spares(float spares, float most) const {
    BatteryQuantity->text = fmt::format("{:.0f} / {:.0f}", spares, most);
}

void FlashlightGauge::fade(bool in) const { (in ? fade_in : fade_out)(*FlashlightUI); }

}  // namespace nw
