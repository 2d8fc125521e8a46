/*
 * Takes control away from the player and gives it back in paired steps: HUD and movement, look,
 * camera overlay, and the whole controller with its zoom. The steps store nothing themselves but
 * set flags on the player, the game controller and the data manager, so those must exist before a
 * call, and each taking call needs its giving one.
 */
#include "ingame/game_controller.hpp"
#include "ingame/touch_look.hpp"
#include "ingame/visibility.hpp"
#include "ingame/zel_data_manager.hpp"
#include "interaction/equipment/camera_zoom.hpp"
#include "interaction/equipment/digital_camera.hpp"
#include "interaction/items/inventory.hpp"
#include "interaction/ray/raycast_manager.hpp"
#include "kits/first_person/first_person_controller.hpp"
#include "kits/first_person/player_movement.hpp"
#include "kits/horror/mouse_zoom.hpp"

namespace nw {
namespace {

void forbid_zoom(Object& player) {
    player.send("ZoomOut");
    player.get_in_children<Grel_DigitalCameraZoom>()->canZoom = false;
}

// Picks the zoom by what is in use. Without the digital camera the mouse zoom is enabled; with a
// working one its own zoom is allowed; with a broken one nothing changes, so a zoom forbidden
// earlier stays forbidden.
void allow_zoom(const Object& player) {
    const Grel_DigitalCamera& camera = *player.get<Grel_DigitalCamera>();
    if (!camera.UsingCamera) {
        Grel_MouseZoom& squint = *player.get<Grel_MouseZoom>();
        squint.set_enabled(true);
        squint.canZoom = true;
    } else if (!camera.broken) {
        player.get_in_children<Grel_DigitalCameraZoom>()->canZoom = true;
    }
}

}  // namespace

// Hides the same four widgets that `give_hud_back` shows; one added to this list alone would stay
// hidden afterwards.
void Grel_RaycastManager::take_hud_away() const {
    GameController_InGame& hud = *GCI_Ctrl;
    Zeld_Ctrl->b_Other_Screen = true;
    Player->get<Tavo_PlayerMovement>()->CANMOVE = false;
    hud.Init_UI_ContrSet();
    hide_all({hud.DynamicJoystick, hud.RunMove_Set, hud.UpMenu_InGame_UI, hud.Inven_Items_UI});
}

void Grel_RaycastManager::give_hud_back() const {
    GameController_InGame& hud = *GCI_Ctrl;
    Zeld_Ctrl->b_Other_Screen = false;
    Player->get<Tavo_PlayerMovement>()->CANMOVE = true;
    hud.Show_UI_ContrSet();
    show_all({hud.DynamicJoystick, hud.RunMove_Set, hud.UpMenu_InGame_UI, hud.Inven_Items_UI});
    show_icons(false);
}

void Grel_RaycastManager::lock_look(bool locked) const {
    Player->get<FirstPersonExample_Cam>()->b_UseItemShow = locked;
}

void Grel_RaycastManager::show_camera_overlay(bool shown) const {
    Player->get<Grel_DigitalCamera>()->show_overlay(shown);
}

// The inventory is looked up among the parents and may be absent. It is closed on holding but not
// reopened on release.
void Grel_RaycastManager::hold_player(bool held) const {
    const Ref<Grel_SimpleInventory> inventory = object().get_in_parents<Grel_SimpleInventory>();
    if (held && inventory) inventory->close();
    Player->get<FirstPersonController>()->set_enabled(!held);
    show_camera_overlay(!held);
    if (held) {
        forbid_zoom(*Player);
    } else {
        allow_zoom(*Player);
    }
}

}  // namespace nw
