#pragma once

#include <array>

#include "engine/core/object.hpp"

namespace nw {

namespace ui {
class Image;
class Label;
}  // namespace ui

/// The flashlight's corner of the HUD: five bars of charge, a battery icon and the count of spares.
class FlashlightGauge {
public:
    /// Its objects can only be found while they are shown, so it looks for them until it has them.
    bool find_objects();

    void show_charge(float charge) const;
    void show_spares(float spares, float most) const;
    void fade(bool in) const;

private:
    Ref<Object> FlashlightUI;
    Ref<ui::Image> BatteryIcon;
    Ref<ui::Label> BatteryQuantity;
    std::array<Ref<ui::Image>, 5> bars_;
};

}  // namespace nw
