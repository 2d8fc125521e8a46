/*
 * Switches off head bob and peeking, marks the stamina as busy, and later undoes this.
 * `hold_still` records which components it found, and `stop_holding_still` relies on that record,
 * so it needs the same player with those components still in place.
 */
#include "interaction/stillness.hpp"

#include "kits/first_person/head_bob.hpp"
#include "kits/horror/peek.hpp"
#include "kits/horror/stamina.hpp"

namespace nw {
namespace {

// True means that the component exists, not that it was enabled before.
template <class T>
bool switch_off(const Object& player) {
    const Ref<T> component = player.get_in_children<T>();
    if (component) component->set_enabled(false);
    return static_cast<bool>(component);
}

void set_busy(const Object& player, bool busy) {
    if (const Ref<Grel_Stamina> stamina = player.get<Grel_Stamina>()) stamina->Busy(busy);
}

}  // namespace

void Stillness::hold_still(const Object& player) {
    hasHBob = switch_off<HeadBobController>(player);
    hasPeak = switch_off<Grel_Peak>(player);
    set_busy(player, true);
}

// Without an earlier `hold_still` both flags are false, and only the busy mark is cleared.
void Stillness::stop_holding_still(const Object& player) const {
    if (hasHBob) player.get_in_children<HeadBobController>()->set_enabled(true);
    if (hasPeak) player.get_in_children<Grel_Peak>()->set_enabled(true);
    set_busy(player, false);
}

}  // namespace nw
