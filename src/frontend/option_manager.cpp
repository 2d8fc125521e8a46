/*
 * Drives the option panel and the answer to the app being sent to the background, in the menu as
 * well as in the game. On creation it seeds the options and looks up its partners; on start it
 * looks again and applies what is stored. Opening the panel stops the clock, closing it starts the
 * clock again. `Shop_Ctrl` tells which scene this is, so `find_partners` has to run before the
 * code that branches on it.
 */
#include "frontend/option_manager.hpp"

#include "engine/core/resources.hpp"
#include "engine/core/schema.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera_effects.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "frontend/main_menu.hpp"
#include "frontend/option_keys.hpp"
#include "frontend/scene_loader.hpp"
#include "frontend/shop_manager.hpp"
#include "ingame/ad_rules.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/stored_keys.hpp"
#include "ingame/visibility.hpp"
#include "kits/touch/touchpad.hpp"
#include "services/fb_ad_mob.hpp"

namespace nw {

void OptionManager::describe(Schema<OptionManager>& schema) {
    schema.add(MEMBERS(Ingame_Used, Sound, Vibration_Used, VolNum, IN_OptionMenu, SountDot, Vibration_On, Vibration_Off,
                       CTR_Left, CTR_Right, GamesQuality, ControllMove, BloomSet, Btn_Option_Menu_Normal,
                       Btn_Option_Menu_High, Btn_Option_Menu_VeryHigh, Btn_Option_InGame_Normal, Btn_Option_InGame_High,
                       Btn_Option_InGame_VeryHigh, Sound_On));
    schema.add(MEMBERS(Zeld_Ctrl, Shop_Ctrl, MMM_Ctrl, GCI_Ctrl, TCKT, FxPro_Ctrl));
    schema.add(MEMBERS(b_isPaused, b_isPaused_Show, b_gamescene_pause_wait, b_Homekey, b_HomeScene_Start, b_ADV_Btn));
    schema.add(MEMBERS(LoadOptionMenu, CloseOptionMenu, Init_Memory, SetSoundCheck, SetSoundCheckBtn, SetVibrationCheck,
                       SetVibrationCheckBtn, SetHandControlCheck, SetHandControlCheckBtn));
    schema.add(MEMBERS(SetVolumeCheck, VolCount01, VolCount02, VolCount03, VolCount04, VolCount05, VolCount06,
                       VolCount07, VolCount08, VolCount09, VolCount10));
    schema.add(MEMBERS(InitGameQuality, SetQualityCheck, Btn_Quality_Low, Btn_Quality_Mid, Btn_Quality_High));
    schema.add(MEMBERS(InitControllMove, SetControllMoveCheck, Btn_CTR_Sensity_01, Btn_CTR_Sensity_02,
                       Btn_CTR_Sensity_03, Btn_CTR_Sensity_04, Btn_CTR_Sensity_05, Btn_CTR_Sensity_06,
                       Btn_CTR_Sensity_07, Btn_CTR_Sensity_08, Btn_CTR_Sensity_09, Btn_CTR_Sensity_10));
    schema.add(MEMBERS(SetBloomSetCheck, Btn_BloomSet_Off, Btn_BloomSet_On));
    schema.add(MEMBERS(Brightness_Check, Btn_Brightness_Normal, Btn_Brightness_High, Btn_Brightness_VeryHigh));
}

void OptionManager::on_create() {
    instance = this;
    seed_options();
    find_partners();
}

void OptionManager::on_start() {
    // A second look, for partners that were not to be found on creation. `TCKT` and `FxPro_Ctrl`
    // are assigned only when their object is found, so a result of the first look survives.
    find_partners();
    SetSoundCheck();
    SetVolumeCheck();
    SetVibrationCheck();
    SetHandControlCheck();
    if (Shop_Ctrl->in_menu() || Shop_Ctrl->in_game()) SetQualityCheck();
    // Sensitivity and bloom act on the touchpad and the camera, which are looked up in the game
    // only.
    if (Shop_Ctrl->in_game()) {
        SetControllMoveCheck();
        SetBloomSetCheck();
    }
    // Needs no scene test here, because `choose_brightness` picks the buttons and the controller
    // by scene itself.
    Brightness_Check();
}

void OptionManager::seed_options() {
    // Has to come before the seeding, which gives the key a value; after it a first run could no
    // longer be told apart.
    if (!store().has(kVolumeKey)) VolNum = kDefaultVolume;
    store().seed_int(kSoundKey, 1);
    store().seed_int(kVolumeKey, kDefaultVolume);
    store().seed_int(kOptionsClosedKey, 1);
    store().seed_int(kVibrationKey, 1);
    store().seed_int(kHandKey, 1);
    store().seed_int(kQualityKey, kDefaultQuality);
    store().seed_int(kSensitivityKey, kDefaultSensitivity);
    store().seed_int(kBloomKey, 0);
}

// Sets `MMM_Ctrl` in the menu and `GCI_Ctrl` in the game, never both in one call, so code that
// uses either tests the scene first.
void OptionManager::find_partners() {
    Zeld_Ctrl = ZelDataManager::find();
    Shop_Ctrl = ShopManager::find();
    if (Shop_Ctrl->in_menu()) {
        MMM_Ctrl = MainMenuManagerr::find();
    } else if (Shop_Ctrl->in_game()) {
        GCI_Ctrl = component_on<GameController_InGame>("GameManagerr");
        // The intro may have hidden these by the second look, and the ending has neither.
        if (const Ref<Object> pad = find("Touchpad")) TCKT = pad->get<Touchpad>();
        if (const Ref<Object> camera = find("Player/CamHolder/Camera")) FxPro_Ctrl = camera->get<BloomEffect>();
    }
}

void OptionManager::LoadOptionMenu() {
    if (Shop_Ctrl->in_menu()) {
        MMM_Ctrl->BonusEffect->hide();
    } else if (Shop_Ctrl->in_game()) {
        if (ads_allowed()) show_panel_banner();
        // Pairs with `take_panel_cover` in `CloseOptionMenu`, whose answer decides whether the HUD
        // is shown again.
        GCI_Ctrl->cover_hud_with_panel();
    }
    play_effect(&AudioManager::Sfx_Click);
    IN_OptionMenu->show();
    store().set_int(kOptionsClosedKey, 0);
    if (Ingame_Used) GameController_InGame::instance->UISelect = true;
    // Whatever has to move while the panel is open must use unscaled time, as `SceneLoader` does.
    set_time_scale(0);
}

void OptionManager::CloseOptionMenu() {
    if (Shop_Ctrl->in_menu()) {
        MMM_Ctrl->BonusEffect->show();
    } else if (Shop_Ctrl->in_game()) {
        if (ads_wanted(*Zeld_Ctrl)) FBAdMob::HideBanner();
        if (GCI_Ctrl->take_panel_cover()) GCI_Ctrl->show_hud_after_panel();
    }
    store().set_int(kOptionsClosedKey, 1);
    play_effect(&AudioManager::Sfx_Click_Cancel);
    // The shop menu is hidden too, whichever of the two was open.
    hide_all({IN_OptionMenu, Shop_Ctrl->IN_ShopMenu});
    if (Ingame_Used) GameController_InGame::instance->UISelect = false;
    // Comes before the reload below, so that the menu does not start with a stopped clock.
    set_time_scale(1);

    // In the game, closing ends here. The menu drops survival mode and loads its scene directly,
    // without the loading screen of `SceneLoader`.
    if (!Shop_Ctrl->in_menu()) return;
    Zeld_Ctrl->b_SurvivalMode = false;
    scenes().load_async(kMenuScene);
}

void OptionManager::Init_Memory() { resources().release_unused(); }

void OptionManager::on_app_pause(bool paused) {
    b_isPaused = paused;
    // Coming back only clears `b_isPaused`; a panel opened by the pause stays open.
    if (!paused) return;
    if (!b_isPaused_Show) {
        b_isPaused_Show = true;
        open_pause_panel();
    }
    b_Homekey = true;
}

// `b_HomeScene_Start` works in opposite ways: in the menu it must be set for the quit menu to
// open, while in the game it keeps the pause menu shut.
void OptionManager::open_pause_panel() {
    if (b_ADV_Btn) return;
    if (Shop_Ctrl->in_menu()) {
        if (b_HomeScene_Start) MMM_Ctrl->InPause_QuitMenu_Load();
    } else if (Shop_Ctrl->in_game()) {
        // One of these is enough to keep the pause menu shut, for example a game that is already
        // over.
        const bool busy =
            b_gamescene_pause_wait || b_HomeScene_Start || Zeld_Ctrl->b_GameOver || Zeld_Ctrl->b_Other_Screen;
        if (!busy) GCI_Ctrl->InPauseMenu_Open();
    }
}

}  // namespace nw
