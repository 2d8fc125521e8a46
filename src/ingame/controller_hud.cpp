/*
 * Shows and hides the HUD in groups, for play, for panels laid over it and for blackouts.
 * `cover_hud_with_panel` notes whether the play controls were up, and `take_panel_cover` hands
 * that note out once, so that closing a panel restores the HUD only where there was one. The
 * camera and the flashlight go through `ItemHud`, which ties their panels and icons to whether the
 * player owns them.
 */
#include <algorithm>
#include <utility>

#include "ingame/game_controller.hpp"
#include "ingame/visibility.hpp"
#include "ingame/zel_data_manager.hpp"

namespace nw {
namespace {

constexpr float kStickScale = 0.638207F;
constexpr float kJoystickShrinkDelay = 0.1F;
// Nearly 0 in width and height makes the stick vanish from view, while its depth keeps the normal
// scale.
constexpr Vec3 kShrunkStickScale{0.001F, 0.001F, kStickScale};
constexpr Vec3 kGrownTouchAreaScale{4, 4, 1};

}  // namespace

/// The camera's or the flashlight's corner of the HUD. The panel of an item that is not owned is left alone.
struct GameController_InGame::ItemHud {
    bool owned;
    // Both refer to the controller's own members, so an `ItemHud` is made for one call and must
    // not outlive the controller.
    const Ref<Object>& panel;
    const Objects& icons;

    void show() const { set(true, owned); }
    void hide() const { set(false, false); }
    /// The icons stay ready under the hidden panel.
    void cover() const { set(false, owned); }

    // The icons are set whether or not the item is owned. Callers therefore pass `owned` for them,
    // which hides the icons of a missing item.
    void set(bool panel_shown, bool icons_shown) const {
        if (owned) panel->set_active(panel_shown);
        set_all_active(icons, icons_shown);
    }
};

GameController_InGame::ItemHud GameController_InGame::camera_hud() {
    return {Zeld_Ctrl->b_Get_Camera, Camera_UI, Camera_Photo_UI};
}

GameController_InGame::ItemHud GameController_InGame::flashlight_hud() {
    return {Zeld_Ctrl->b_Get_FlashLight, FlashLight_UI, FlashLight_Photo_UI};
}

void GameController_InGame::Camera_N_FlashLight_UI_Hide() {
    camera_hud().hide();
    flashlight_hud().hide();
}

void GameController_InGame::Camera_N_FlashLight_UI_Show() {
    camera_hud().show();
    flashlight_hud().show();
}

void GameController_InGame::Camera_init() { set_all_active({Get_Camera, Camera_UI}, Zeld_Ctrl->b_Get_Camera); }

void GameController_InGame::FlashLight_init() {
    set_all_active({Get_FlashLight, FlashLight_UI}, Zeld_Ctrl->b_Get_FlashLight);
}

void GameController_InGame::show_controls(bool shown) {
    set_all_active({SpectatorForwardVButton_GO, RunVButton_GO}, shown);
    set_all_active(UI_ContrSet, shown);
}

void GameController_InGame::Init_UI_ContrSet() {
    show_controls(false);
    Camera_N_FlashLight_UI_Hide();
}

void GameController_InGame::Show_UI_ContrSet() {
    show_controls(true);
    Camera_N_FlashLight_UI_Show();
}

void GameController_InGame::show_status_bars(bool shown) {
    set_all_active({HealthBar_UI, StaminaBar_UI, OxygenBar_UI}, shown);
}

void GameController_InGame::show_black_cover(bool shown) {
    set_all_active({FadePanel_UI_ALLBlack, AllBlack_Object}, shown);
}

void GameController_InGame::hide_black_covers() {
    FadePanel_UI_Black->hide();
    show_black_cover(false);
}

void GameController_InGame::hide_hud_for_panel() {
    show_controls(false);
    hide_all({InGameTextHolder_Text, Inven_Items_UI, HealthBar_BlackBar_UI});
    show_status_bars(false);
    camera_hud().cover();
    flashlight_hud().cover();
}

void GameController_InGame::cover_hud_with_panel() {
    const bool controls_up =
        std::ranges::any_of(UI_ContrSet, [](const Ref<Object>& control) { return control->active(); });
    // Panels can open on top of each other. The second one finds the controls already down, and
    // the `||` keeps the note that the first one made.
    play_under_panel_ = play_under_panel_ || controls_up;
    hide_hud_for_panel();
}

// Reading the note also clears it, so a second call returns false until another panel covers the
// controls.
bool GameController_InGame::take_panel_cover() { return std::exchange(play_under_panel_, false); }

void GameController_InGame::show_hud_after_panel() {
    Show_UI_ContrSet();
    hide_all({InGameTextHolder_Text, HealthBar_BlackBar_UI});
    // While `FirstInven` is set the inventory bar stays hidden.
    if (!FirstInven) Inven_Items_UI->show();
    show_status_bars(true);
}

void GameController_InGame::UI_All_Hide() {
    // Hides both panels directly, because `cover` leaves the panel of an item that is not owned
    // untouched.
    hide_all({Camera_UI, FlashLight_UI});
    hide_hud_for_panel();
    UISelect = true;
}

void GameController_InGame::hide_hud_for_blackout() {
    Init_UI_ContrSet();
    show_status_bars(false);
    hide_all({Camera_UI, FlashLight_UI, InGameTextHolder_Text, Inven_Items_UI});
    hide_all({UI_Hand, UI_Magnifier, UI_Magnifier_Only});
}

void GameController_InGame::show_hud_for_play() {
    restore_joystick();
    show_all({UpMenu_InGame_UI, Inven_Items_UI, StaminaBar_UI, OxygenBar_UI, HandGrab_Set, RunMove_Set});
    Show_UI_ContrSet();
    // `Show_UI_ContrSet` does not touch the panel of a camera that is not owned, so it is hidden
    // here.
    Camera_UI->set_active(Zeld_Ctrl->b_Get_Camera);
    hide_black_covers();
}

// The wait lets the joystick live a moment longer before it shrinks and goes. `restore_joystick`
// undoes only the two scales; showing it again is left to `GameOVer_Menu_Open_Wait` or
// `Init_RestGameSet`.
Routine GameController_InGame::DynamicJoystick_Scale_Change_Wait() {
    co_await seconds(kJoystickShrinkDelay);
    DynamicJoystick_Collision->set_local_scale(kGrownTouchAreaScale);
    DynamicJoystick_StickMain->set_local_scale(kShrunkStickScale);
    DynamicJoystick->hide();
}

void GameController_InGame::restore_joystick() {
    DynamicJoystick_Collision->set_local_scale(Vec3(1));
    DynamicJoystick_StickMain->set_local_scale(Vec3(kStickScale));
}

}  // namespace nw
