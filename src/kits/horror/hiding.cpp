/*
 * Tracks cover from two sources, the flag set by OnHide and the list of zones around the player,
 * and works out Hiding, the icon and the breath from them at each change. Zones add and remove
 * themselves through enter and leave.
 */
#include "kits/horror/hiding.hpp"

#include <algorithm>

#include "engine/core/schema.hpp"
#include "engine/physics/collider.hpp"

namespace nw {

void Grel_Hiding::describe(Schema<Grel_Hiding>& schema) { schema.add(MEMBERS(Hiding, icon, breath, OnHide, OffHide)); }

void Grel_Hiding::OnHide(bool withGUI) {
    tucked_in_ = true;
    tucked_in_with_icon_ = withGUI;
    cover_changed();
}

void Grel_Hiding::OffHide(bool withGUI) {
    tucked_in_ = false;
    if (withGUI) tucked_in_with_icon_ = false;
    cover_changed();
}

void Grel_Hiding::enter(Grel_HidingZone& zone) {
    zones_.emplace_back(&zone);
    cover_changed();
}

void Grel_Hiding::leave(Grel_HidingZone& zone) {
    std::erase(zones_, &zone);
    cover_changed();
}

// Whoever clears the flag, as at the end of a continue's protected time, must not expose a player who is under cover.
void Grel_Hiding::on_update() {
    if (covered()) Hiding = true;
}

void Grel_Hiding::cover_changed() {
    // A value written to Hiding from elsewhere lasts no longer than the next change of cover.
    Hiding = covered();
    show_cover();
}

void Grel_Hiding::show_cover() const {
    const auto asks_for_icon = [](const Ref<Grel_HidingZone>& zone) { return zone->ShowGUI; };
    if (icon) icon->set_active(tucked_in_with_icon_ || std::ranges::any_of(zones_, asks_for_icon));
    if (breath) breath->set_active(tucked_in_);
}

void Grel_HidingZone::describe(Schema<Grel_HidingZone>& schema) { schema.add(MEMBERS(ShowGUI, HaveTrigger)); }

void Grel_HidingZone::on_trigger_enter(Collider& other) {
    // A zone has one guest at a time and ignores further arrivals until that one is released.
    if (!HaveTrigger || guest_) return;
    guest_ = other.sibling<Grel_Hiding>();
    if (guest_) guest_->enter(*this);
}

void Grel_HidingZone::on_trigger_exit(Collider& other) {
    if (other.sibling<Grel_Hiding>() == guest_) release_guest();
}

void Grel_HidingZone::release_guest() {
    // The guest is cleared before leave is called, so an exit followed by a disable withdraws the
    // zone once.
    if (const Ref<Grel_Hiding> guest = std::exchange(guest_, {})) guest->leave(*this);
}

}  // namespace nw
