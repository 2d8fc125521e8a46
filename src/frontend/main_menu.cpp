/*
 * Sets up the main menu's scene and keeps its counts, labels and touch effects up to date.
 * `on_create` finds the partner objects first, because the ad set-up at its end already reads one
 * of them. `on_start` then fills the wallet from the store and lays out the page. After that, each
 * frame refreshes the bonus count and answers new touches.
 */
#include "frontend/main_menu.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/scene_lighting.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/label.hpp"
#include "frontend/back_key.hpp"
#include "frontend/option_manager.hpp"
#include "frontend/shop_manager.hpp"
#include "frontend/stored_values.hpp"
#include "frontend/wallet.hpp"
#include "ingame/ad_rules.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/sound_manager.hpp"
#include "ingame/stored_keys.hpp"
#include "ingame/visibility.hpp"

namespace nw {
namespace {

/// By brightness.
constexpr std::array kAmbientLight{Color{0.2F, 0.2F, 0.23F, 1}, Color::grey(0.3207203F), Color::grey(0.4323312F)};

}  // namespace

void MainMenuManagerr::on_create() {
    instance = this;
    find_partners();
    store().seed_int(kSurvivalUnlockedKey, 0);
    // Asks whether the flag has a value at all, not whether that value is true.
    if (stored_flag(kFirstPlayKey, true).has_value()) LanguageChange();
    hide_all({OptionManager::instance->IN_OptionMenu, Difficulty_Button});
    show_all({Btn_Power, Normal_Game_Button});
    prepare_ads();
}

void MainMenuManagerr::on_start() {
    // When ads are neither allowed nor removed, `Adv_Set` stays as it was.
    if (ads_allowed()) {
        Adv_Set->show();
        Show_Adv_First();
    } else if (ads_removed()) {
        Adv_Set->hide();
    }
    find_partners();
    SoundManager::instance->MainMenu_BGM();
    OptionManager::instance->b_HomeScene_Start = false;
    load_wallet();
    Zeld_Ctrl->Get_Paper_Count = 0;
    Brightness_Check();
    show_main_page();
    ADB_Main_M->b_QuitMenu = false;
    OptionManager::instance->b_ADV_Btn = false;
}

void MainMenuManagerr::on_update() {
    uL_BonuscountText->text = std::to_string(Zeld_Ctrl->BonusTime);
    for (const Touch& touch : input().touches()) {
        // One effect for each finger put down: a finger that moves or rests makes no more.
        if (touch.phase == TouchPhase::Began) ShowTouchFx(touch.position);
    }
}

void MainMenuManagerr::find_partners() {
    Zeld_Ctrl = ZelDataManager::find();
    Shop_Ctrl = ShopManager::find();
    ADB_Main_M = component_on<AndroidBackBtn_MainMenu_Manager>("AndroidBackBtn");
    Shop_Ctrl->ShopStyle = kMenuShopStyle;
}

void MainMenuManagerr::show_main_page() {
    hide_all({Notice_LangChage, NoInternet, NoCoin, LoadingScreen, Btn_Back_Lobby, Credits_OBJ});
    show_all({IN_MainMenu, UpMenu_Lobby, NewApp, Main_Btn, Btn_GhostMode});
    // A value other than 1 leaves both survival buttons as they were.
    if (store().get_int(kSurvivalUnlockedKey) == 1) {
        Btn_SurvivalMode->show();
        Btn_SurvivalMode_Off->hide();
    }
    // The notice and the first menu set take turns: while `b_FirstMenuSet` is true the notice
    // shows and the set is hidden. `Notice_Brightness_Hide_With_Firstmenu` clears the flag, so a
    // later visit shows the set.
    Notice_Brightness->set_active(Zeld_Ctrl->b_FirstMenuSet);
    set_all_active(FirstMenuSet, !Zeld_Ctrl->b_FirstMenuSet);
}

Wallet MainMenuManagerr::wallet() { return {m_coin, m_heart, {uL_coinText, uL_coinText_UpMenu}, uL_heartText}; }

void MainMenuManagerr::load_wallet() {
    m_coin = store().get_int(kCoinKey);
    m_heart = store().get_int(kHeartKey);
    // This total is only read here; `updateClearTotalText` puts it on its label.
    m_clearTotal = store().get_int(kClearTotalKey);
    uL_coinText->text = uL_coinText_UpMenu->text = std::to_string(m_coin);
    uL_heartText->text = std::to_string(m_heart);
}

void MainMenuManagerr::updateCoinText() { coinText->text = std::to_string(m_coin); }

void MainMenuManagerr::updateHeartText() { heartText->text = std::to_string(m_heart); }

void MainMenuManagerr::updateClearTotalText() { clearTotalText->text = std::to_string(m_clearTotal); }

void MainMenuManagerr::Brightness_Check() {
    // Brightness counts from 1 and the table from 0, so a stored 3 takes the last entry, grey
    // 0.432. `at` throws for anything outside 1 to 3.
    scene_lighting().ambient_color = kAmbientLight.at(stored_brightness() - 1);
}

void MainMenuManagerr::ShowTouchFx(Vec2 inputPos) { play_copy_of(ScreenEffect->object(), Vec3(inputPos, 0)); }

void MainMenuManagerr::Load_MainMenu() {
    // Time may still be stopped by `Pause` or the quit panel, so it runs again before the scene is
    // reloaded.
    set_time_scale(1);
    store().set_int("Wyn_Restart", 0);
    Load_IN_MainMenu();
}

void MainMenuManagerr::Load_IN_MainMenu() {
    play_effect(&AudioManager::Sfx_Click);
    scenes().load(scenes().current_name());
}

void MainMenuManagerr::Btn_ShowAchievement() { play_effect(&AudioManager::Sfx_Click); }

}  // namespace nw
