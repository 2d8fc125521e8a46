/*
 * Runs the inventory panel from three steps a frame: fade, then key, then key count. `set_open`
 * turns the state into a pair of opposite fade flags, which the next frame's fade acts on. In the
 * `AutoClose` mode a routine does the closing instead of the key.
 */
#include "interaction/items/inventory.hpp"

#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"
#include "interaction/doors/keys.hpp"
#include "interaction/view_flags.hpp"

namespace nw {
namespace {

constexpr float kFadeSpeed = 2;

}  // namespace

void Grel_SimpleInventory::describe(Schema<Grel_SimpleInventory>& schema) {
    schema.add(MEMBERS(open, fadeIn, fadeOut, AutoClose, CloseWait, hasKey, n_Keys, close));
    schema.add(MEMBERS(hasFlashlight, hasBattery, n_Batteries));
}

void Grel_SimpleInventory::on_start() {
    open = false;
    Player = find("Player");
    InventoryObject = &require("Inventory");
    q_keys = component_on<ui::Label>("text_key");
}

void Grel_SimpleInventory::on_update() {
    if (fadeIn || fadeOut) fade_panel();
    // The key acts on its release, and not while something is being examined or read.
    if (input().went_up(Key::I) && !ViewFlags::ExaminingObject && !ViewFlags::ReadingPaper) answer_key();
    count_keys();
}

void Grel_SimpleInventory::fade_panel() const {
    float& alpha = InventoryObject->get<ui::CanvasGroup>()->alpha;
    // At 2 a second a full fade takes half a second. The flag stays set afterwards, and the clamp
    // holds the panel at its end value.
    if (fadeIn) alpha = clamp01(alpha + kFadeSpeed * delta_time());
    if (fadeOut) alpha = clamp01(alpha - kFadeSpeed * delta_time());
}

void Grel_SimpleInventory::answer_key() {
    if (!AutoClose) {
        set_open(!open);
    } else if (!open) {
        // A press while the panel is open starts nothing, so two waits can't overlap.
        start(CloseInventory());
    }
}

void Grel_SimpleInventory::count_keys() {
    n_Keys = Player->get<Grel_KeyManager>()->Keys;
    hasKey = n_Keys > 0;
    if (hasKey) q_keys->text = std::to_string(n_Keys);
}

void Grel_SimpleInventory::set_open(bool value) {
    open = fadeIn = value;
    fadeOut = !value;
}

Routine Grel_SimpleInventory::CloseInventory() {
    set_open(true);
    co_await seconds(CloseWait);
    set_open(false);
}

void Grel_SimpleInventory::close() {
    set_open(false);
    // A wait left running would later shut a panel that had been opened again in the meantime.
    stop_all_routines();
}

}  // namespace nw
