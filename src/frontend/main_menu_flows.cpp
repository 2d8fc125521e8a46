/*
 * Leads from the menu's buttons to a game, to free coins or back to the menu scene. The ordinary
 * difficulties show an interstitial on the way, while the ghost difficulty and the free coins
 * share `earn_by_ad`, which hands out its reward only when the ad has paid. Every start of a game
 * ends in `GameStart_Prologue`. `difficulty_chosen_` tells the difficulty menu that a choice is
 * already under way.
 */
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "frontend/back_key.hpp"
#include "frontend/loading_screens.hpp"
#include "frontend/main_menu.hpp"
#include "frontend/scene_loader.hpp"
#include "frontend/wallet.hpp"
#include "frontend/way_home.hpp"
#include "ingame/ad_rules.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/sound_manager.hpp"
#include "ingame/stored_keys.hpp"
#include "ingame/visibility.hpp"
#include "services/fb_ad_mob.hpp"
#include "services/fb_auth.hpp"
#include "services/orn_internet_checker.hpp"

namespace nw {
namespace {

constexpr const char* kFirstGameScene = "02_00_Tutorial";
constexpr float kGameStartDelay = 1;
constexpr float kRewardDelay = 0.2F;  ///< No frame runs while an ad is up, so this ends just after it has closed.
constexpr float kUnpaidRestTime = 3;
constexpr float kRewardNoteTime = 3;
constexpr int kFreeCoins = 100;

}  // namespace

void MainMenuManagerr::open_difficulties(const char* event, bool survival) {
    FBAuth::OnClickLogEvent_StringStart(event);
    Zeld_Ctrl->b_SurvivalMode = survival;
    play_effect(&AudioManager::Sfx_Click);
    // The back key's manager is told that the difficulty menu is open; `Difficulty_Menu_Close`
    // takes this back.
    ADB_Main_M->b_Newgame = true;
    Normal_Game_Button->hide();
    Difficulty_Button->show();
}

void MainMenuManagerr::Difficulty_Menu_Close() {
    // Once a difficulty is chosen, the back key closes what lies under the overlay but keeps the mode.
    if (!difficulty_chosen_) Zeld_Ctrl->b_SurvivalMode = false;
    play_effect(&AudioManager::Sfx_Click_Cancel);
    ADB_Main_M->b_Newgame = false;
    Normal_Game_Button->show();
    Difficulty_Button->hide();
}

void MainMenuManagerr::choose_difficulty(ZelDataManager::Difficulty difficulty) {
    // Set before anything else, so that closing the menu from now on leaves `b_SurvivalMode`
    // alone.
    difficulty_chosen_ = true;
    LoadingScreen->show();
    play_effect(&AudioManager::Sfx_Click_Start);
    // A full charge bought in the shop outlasts the preset; the flashlight takes it in the game.
    const bool charge_bought = Zeld_Ctrl->b_Get_BatteryFullCharge;
    // Read before the preset is applied, because the preset writes its own `Battery_Num`. If 100
    // was bought and the preset sets 50, the 100 is put back.
    const float bought_batteries = Zeld_Ctrl->Battery_Num;
    Zeld_Ctrl->apply_preset(difficulty);
    if (charge_bought) Zeld_Ctrl->Battery_Num = bought_batteries;
}

void MainMenuManagerr::play_after_interstitial(ZelDataManager::Difficulty difficulty) {
    if (ads_surely_allowed()) FBAdMob::HideBanner();
    choose_difficulty(difficulty);
    if (ads_wanted(*Zeld_Ctrl)) {
        FBAdMob::ShowInterstitial();
        // The ad just shown is used up, so the next one is requested at once.
        FBAdMob::RequestInterstitial();
    }
    if (Zeld_Ctrl->TestGame || ads_flag_valid()) GameStart_Prologue();
}

void MainMenuManagerr::GameStart_Prologue() {
    hide_all({ING_QuitMenu, BonusEffect});
    // `choose_difficulty` has already shown this on its way here, but a direct call has not.
    LoadingScreen->show();
    start(GameStart_Prologue_Wait());
}

Routine MainMenuManagerr::GameStart_Prologue_Wait() {
    co_await seconds(kGameStartDelay);
    scenes().load_async(kFirstGameScene);
}

void MainMenuManagerr::Difficulty_Ghost_Play() {
    // With ads removed the game starts at once; with ads allowed it must first be earned. If
    // neither holds, the button does nothing.
    if (ads_removed()) {
        start_ghost_game();
    } else if (ads_allowed()) {
        FBAdMob::HideBanner();
        // Set while the ad is still pending, so that closing the menu meanwhile keeps the mode. An
        // ad that does not pay clears it again.
        difficulty_chosen_ = true;
        Wait_GhostMode_AD();
    }
}

void MainMenuManagerr::start_ghost_game() {
    choose_difficulty(ZelDataManager::kGhost);
    GameStart_Prologue();
}

void MainMenuManagerr::Wait_GhostMode_AD() {
    log::debug("Asking for the ad that opens the ghost difficulty");
    start(GhostMode_AD_Wait());
}

Routine MainMenuManagerr::GhostMode_AD_Wait() {
    return earn_by_ad(Btn_GhostMode, [this] { start_ghost_game(); });
}

void MainMenuManagerr::FreeCoinStart() {
    FBAuth::OnClickLogEvent_StringStart("FreeCoin");
    // Set on both branches below, and cleared by `FreeCoinStart_Hide`.
    ADB_Main_M->b_FreeCoinMenu = true;
    if (Orn_InternetChecker::instance->Method1()) {
        play_effect(&AudioManager::Sfx_Click);
        Wait_Freecoin_AD();
    } else {
        Wait_NoInternet();
        play_effect(&AudioManager::Sfx_Click_Cancel);
    }
}

void MainMenuManagerr::FreeCoinStart_Hide() { ADB_Main_M->b_FreeCoinMenu = false; }

void MainMenuManagerr::Wait_Freecoin_AD() {
    log::debug("Asking for the ad that pays free coins");
    start(Freecoin_AD_Wait());
}

Routine MainMenuManagerr::Freecoin_AD_Wait() {
    // The reward is a plain callback and cannot wait, so the grant runs as a routine of its own
    // and `earn_by_ad` ends without waiting for the note.
    return earn_by_ad(Btn_Free_Coin, [this] { start(grant_free_coins()); });
}

Routine MainMenuManagerr::grant_free_coins() {
    // Banked at once, so that leaving the menu while the note is up loses nothing; the labels count them when the
    // note goes, or the next menu does.
    store().add_int(kCoinKey, kFreeCoins);
    co_await show_for(ADV_Memo, kRewardNoteTime);
    // The coins are in the store already, so zero is added: with 250 stored before, the store
    // holds 350 from the first step, and passing 100 here would pay twice.
    wallet().add_coins(0);
}

// Button and reward are taken by value because the routine outlives the call that made it;
// references to the caller's temporaries would dangle after the first wait.
Routine MainMenuManagerr::earn_by_ad(Ref<Object> button, std::function<void()> reward) {
    if (ads_wanted(*Zeld_Ctrl)) FBAdMob::ShowRewardedAd();
    co_await seconds(kRewardDelay);
    set_time_scale(1);

    // Read before the point is cleared below. A test game counts as paid without an ad.
    const bool paid = Zeld_Ctrl->TestGame || FBAdMob::RewardPoint != 0;
    if (ads_wanted(*Zeld_Ctrl)) {
        // Clearing the point keeps this payment from counting for the next ad, which is requested
        // right away.
        FBAdMob::RewardPoint = 0;
        FBAdMob::RequestRewardedAd();
    }
    if (paid) {
        reset_rewarded_button(*button);
        reward();
        co_return;
    }

    difficulty_chosen_ = false;  // The ghost difficulty waits for an ad that pays.
    // Marks the rest on the menu and on the data manager together; `reset_rewarded_button` ends
    // both.
    AdvTimeCheck = Zeld_Ctrl->AdvTime_Start = true;
    button->hide();
    InitADV_ALL();
    co_await seconds(kUnpaidRestTime);
    // A point that arrived during the three seconds is dropped, so the next try starts from zero.
    if (ads_allowed()) FBAdMob::RewardPoint = 0;
    reset_rewarded_button(*button);
}

void MainMenuManagerr::reset_rewarded_button(Object& button) {
    button.show();
    AdvTimeCheck = Zeld_Ctrl->AdvTime_Start = false;
    Zeld_Ctrl->AdvTime = Zeld_Ctrl->AdvTime_Max;
}

void MainMenuManagerr::HomeScene() {
    SoundManager::instance->Stage_BGM_Check();
    play_effect(&AudioManager::Sfx_Click);
    set_time_scale(1);
    LoadingSreen::Show();
    SceneLoader::Instance().LoadScene(kMenuScene);
    object().hide();
}

void MainMenuManagerr::HomeScene_Adv() { Wait_HomeScene_Adv(object(), *Zeld_Ctrl); }

}  // namespace nw
