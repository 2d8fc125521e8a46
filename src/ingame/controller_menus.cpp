/*
 * Runs the option, pause and quit menus and the way back to the menu scene. Opening the pause menu
 * takes about two seconds behind a loading image, and time is stopped only as the last step. The
 * pause and quit menus cover the HUD in the same way and share `leave_pause_menu` for closing.
 * Going home ends the run before the scene is changed.
 */
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "frontend/back_key.hpp"
#include "frontend/option_manager.hpp"
#include "frontend/scene_loader.hpp"
#include "frontend/shop_manager.hpp"
#include "ingame/ad_rules.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/end_run.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/visibility.hpp"
#include "ingame/zel_data_manager.hpp"
#include "services/fb_ad_mob.hpp"

namespace nw {
namespace {

constexpr float kPauseLoadingDelay = 0.05F;
constexpr float kPauseLoadingTime = 2;
constexpr float kPauseMenuDelay = 0.1F;
constexpr float kHomeDelay = 0.2F;
constexpr float kLoadingRefreshTime = 1;
constexpr float kLoadingRestTime = 2;

}  // namespace

void GameController_InGame::Option_Show() {
    ADB_Game_M->b_OptionMenu = true;
    Option_Ctrl->LoadOptionMenu();
    b_UI_PaperCheckArc_Hide();
}

void GameController_InGame::Option_Hide() {
    ADB_Game_M->b_OptionMenu = false;
    Option_Ctrl->CloseOptionMenu();
}

void GameController_InGame::ADV_Baner_Init() { hide_all(Btn_ADV_Baner); }

void GameController_InGame::ADV_Baner_Check() { show_random_banner_button(Btn_ADV_Baner); }

void GameController_InGame::InPauseMenu_Open() {
    if (ads_wanted(*Zeld_Ctrl)) show_panel_banner();
    // Marks the opening as under way. `Wait_InPauseMenu_Open` clears it once the menu is up.
    Option_Ctrl->b_gamescene_pause_wait = true;
    b_UI_PaperCheckArc_Hide();
    hide_all({Camera_UI, FlashLight_UI});
    ADV_Baner_Check();
    LoadingImage->show();
    start(Wait_InPauseMenu_Open());
}

Routine GameController_InGame::Wait_InPauseMenu_Open() {
    co_await seconds(kPauseLoadingDelay);
    co_await show_for(LoadingImage, kPauseLoadingTime);
    co_await seconds(kPauseMenuDelay);

    LoadingImage->hide();
    ING_Pausemenu->show();
    ADB_Game_M->b_PauseMenu = true;
    // Must come before the HUD is needed again, since it records whether `leave_pause_menu` should
    // restore it.
    cover_hud_with_panel();
    play_effect(&AudioManager::Sfx_Notice_Wrong);
    UISelect = true;
    Option_Ctrl->b_gamescene_pause_wait = false;
    set_time_scale(0);
}

Routine GameController_InGame::Wait_InPauseMenu_Close() {
    // Time runs again before the wait below, while the menu itself stays up until the wait is
    // over.
    set_time_scale(1);
    if (Shop_Ctrl->ShopStyle == kGameShopStyle && ads_wanted(*Zeld_Ctrl)) FBAdMob::HideBanner();
    Option_Ctrl->b_Homekey = false;
    co_await seconds(kPauseMenuDelay);

    leave_pause_menu();
    Option_Ctrl->b_isPaused_Show = false;
}

void GameController_InGame::leave_pause_menu() {
    ADB_Game_M->b_PauseMenu = false;
    // If no play controls were up when the menu opened, the HUD stays hidden.
    if (take_panel_cover()) show_hud_after_panel();
    play_effect(&AudioManager::Sfx_Click_Cancel);
    ING_Pausemenu->hide();
    UISelect = false;
    Option_Ctrl->b_ADV_Btn = false;
    resources().release_unused();
}

// Keeps the menu, `UISelect` and the time scale in step: 1 becomes 0 when it opens, and 0 becomes
// 1 when it closes.
void GameController_InGame::show_quit_menu(bool shown) {
    ING_QuitMenu->set_active(shown);
    UISelect = shown;
    set_time_scale(shown ? 0 : 1);
}

void GameController_InGame::QuitMenu() {
    play_effect(&AudioManager::Sfx_Notice_Wrong);
    // Works as a toggle with the time scale as its state: running time opens the menu, stopped
    // time closes it.
    show_quit_menu(time_scale() != 0);
}

void GameController_InGame::IN_Quitmenu_Open() {
    // Opened over the pause menu, this finds the controls already down and keeps the earlier note.
    cover_hud_with_panel();
    play_effect(&AudioManager::Sfx_Notice_Wrong);
    show_quit_menu(true);
}

void GameController_InGame::IN_Quitmenu_closed() {
    show_quit_menu(false);
    leave_pause_menu();
}

void GameController_InGame::IN_QuitApp_Yes() {
    ADB_Game_M->b_PauseMenu = false;
    play_effect(&AudioManager::Sfx_Click_Cancel);
    quit_app();
}

void GameController_InGame::show_leaving_interstitial() {
    // The ad pauses the app, which must not open the pause menu.
    OptionManager::instance->b_HomeScene_Start = true;
    FBAdMob::ShowInterstitial();
    FBAdMob::RequestInterstitial();
}

Routine GameController_InGame::Wait_HomeScene() {
    // A pause or quit menu may have stopped time, and the next scene must not start with it
    // stopped.
    set_time_scale(1);
    if (ads_wanted(*Zeld_Ctrl)) {
        FBAdMob::HideBanner();
        show_leaving_interstitial();
    }
    resources().release_unused();
    Shop_Ctrl->ShopStyle = kMenuShopStyle;
    Zeld_StarSceneCtrl = ZelDataStartScene::find();
    // Done ahead of the delay and the load, while both data objects are at hand.
    end_run(*Zeld_Ctrl, *Zeld_StarSceneCtrl);
    co_await seconds(kHomeDelay);
    SceneLoader::Instance().LoadScene(kMenuScene);
}

// The image is up for about three seconds: one before `show_for`, then two within it.
Routine GameController_InGame::Loading_Game_Wait() {
    LoadingImage->show();
    co_await seconds(kLoadingRefreshTime);
    co_await show_for(LoadingImage, kLoadingRestTime);
}

}  // namespace nw
