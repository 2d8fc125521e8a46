/*
 * Opens and closes an item's close-up, with `UsingShowItem` and `close_up_item_` set and cleared
 * together. A refused call returns before it changes either of them, so the same request can
 * simply be made again.
 */
#include "ingame/game_controller.hpp"
#include "interaction/items/close_up.hpp"
#include "interaction/ray/raycast_manager.hpp"

namespace nw {
namespace {

/// A close-up neither opens nor closes until its last sound is over.
bool is_sounding(const Object& item) { return item.get<Item_Show_Screen>()->isPlaying; }

}  // namespace

void Grel_RaycastManager::toggle_close_up(Object& item) { toggle_close_up(item, "ShowItem_Start"); }

void Grel_RaycastManager::toggle_close_up(Object& item, std::string_view opening_message) {
    // When a close-up is open, the toggle closes it and `opening_message` has no effect.
    if (UsingShowItem) return close_close_up(close_up_item_ ? *close_up_item_ : item);
    if (is_sounding(item)) return;

    UsingShowItem = true;
    close_up_item_ = &item;
    take_hud_away();
    show_icons(true);
    Frame_Paper_Button->show();
    item.send(opening_message);
    lock_look(true);
}

void Grel_RaycastManager::close_close_up(Object& item) {
    if (is_sounding(item)) return;

    UsingShowItem = false;
    close_up_item_ = {};
    give_hud_back();
    GCI_Ctrl->Touchpad_Area->show();
    Frame_Paper_Button->hide();
    lock_look(false);
    item.send("ShowItem_Hide");
}

void Grel_RaycastManager::OrtherView_Paper_hide() {
    close_close_up(close_up_item_ ? *close_up_item_ : *raycasted_obj);
    // Drops a hand press that is still standing, or the next tag test could take it as a use and
    // open the close-up again.
    b_InteractionHand = false;
}

}  // namespace nw
