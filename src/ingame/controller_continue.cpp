/*
 * Brings the player back after a death, paid for with coins or with a rewarded ad, or free once
 * ads are removed. The paths meet in `return_to_play`, which closes the game-over menu and gives
 * back the HUD, movement and health. The ad path runs as a routine, because it has to wait for the
 * ad before it can tell whether a reward was paid. A protected time follows, and its end also
 * brings the axe ghosts back.
 */
#include "engine/store/store.hpp"
#include "frontend/shop_manager.hpp"
#include "ingame/ad_rules.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/effect_manager.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/stored_keys.hpp"
#include "ingame/visibility.hpp"
#include "ingame/zel_data_manager.hpp"
#include "services/fb_ad_mob.hpp"
#include "services/fb_auth.hpp"
#include "services/orn_internet_checker.hpp"

namespace nw {
namespace {

constexpr int kContinuePrice = 500;
constexpr float kNoticeTime = 1.5F;
/// No frame runs while an ad is up, so this wait ends after the ad has closed and paid.
constexpr float kRewardDelay = 0.2F;
constexpr float kAdContinueDelay = 0.5F;
constexpr float kAdReloadTime = 3;
constexpr float kProtectedTime = 10;
constexpr float kAxeGhostDelay = 5;

}  // namespace

void GameController_InGame::Continue_Restart_Game() {
    FBAuth::OnClickLogEvent_StringStart("Coin_Continue");
    DoorDialPadLock123_ALONE->show();
    // Exactly 500 coins are enough. With 499 nothing is charged, and the notice leads on to the
    // shop.
    if (m_coin < kContinuePrice) {
        Wait_NoCoin();
        play_effect(&AudioManager::Sfx_Notice_Error);
        Wait_NoCoinRestart();
        return;
    }
    play_effect(&AudioManager::Sfx_Buy);
    // The price is booked as a negative amount, so 700 coins leave 200, and `m_coin` follows the
    // stored balance.
    m_coin = store().add_int(kCoinKey, -kContinuePrice);
    return_to_play();
}

// Awaits the whole notice, so the shop opens after it and not on top of it.
Routine GameController_InGame::NoCoinRestart_Wait() {
    co_await NoCoin_Wait();
    Shop_Ctrl->Load_ShopMenu();
}

Routine GameController_InGame::NoCoin_Wait() { co_await show_for(NoCoin, kNoticeTime); }

Routine GameController_InGame::NoInternet_Wait() { co_await show_for(NoInternet, kNoticeTime); }

void GameController_InGame::Btn_AdvShow_AdvShow_Continue_Wait() {
    DoorDialPadLock123_ALONE->show();
    // True means that the connection check failed, and the player gets the notice instead of an
    // ad.
    RestartCheck = !Orn_InternetChecker::instance->Method1();
    if (RestartCheck) {
        Wait_NoInternet();
        play_effect(&AudioManager::Sfx_Click_Cancel);
    } else if (ads_removed()) {
        Btn_Adv_Continue->hide();
        Continue_ADV_Remove_Restart_Game();
    } else if (ads_allowed()) {
        start(Wait_Btn_AdvShow_Continue());
    }
}

Routine GameController_InGame::Wait_Btn_AdvShow_Continue() {
    HandGrab_Set->show();
    if (ads_wanted(*Zeld_Ctrl)) FBAdMob::ShowRewardedAd();
    co_await seconds(kRewardDelay);

    set_time_scale(1);
    // No reward point means the ad was not paid out, so the player stays on the menu and gets
    // another try. A test game skips this check.
    if (!Zeld_Ctrl->TestGame && FBAdMob::RewardPoint == 0) {
        if (ads_allowed()) start(offer_ad_again());
        co_return;
    }
    if (ads_wanted(*Zeld_Ctrl)) FBAdMob::RequestRewardedAd();
    Btn_Adv_Continue->show();
    restore_health();
    co_await seconds(kAdContinueDelay);

    play_effect(&AudioManager::Sfx_Click_Start);
    EffectManager::instance->Effect_StartOpen();
    set_time_scale(1);
    Continue_ADV_Restart_Game();
}

// Keeps the button away for three seconds while a new ad is requested, then clears the reward
// count before the next try.
Routine GameController_InGame::offer_ad_again() {
    Btn_Adv_Continue->hide();
    FBAdMob::RequestRewardedAd();
    FBAdMob::Initialize();
    co_await seconds(kAdReloadTime);
    FBAdMob::RewardPoint = 0;
    Btn_Adv_Continue->show();
}

void GameController_InGame::Continue_ADV_Restart_Game() {
    FBAuth::OnClickLogEvent_StringStart("AD_Continue");
    Continue_ADV_Remove_Restart_Game();
}

void GameController_InGame::Continue_ADV_Remove_Restart_Game() {
    play_effect(&AudioManager::Sfx_Buy);
    return_to_play();
}

void GameController_InGame::return_to_play() {
    set_chaser_paused(false);
    Gameover_Close();
    HealthBar_UI->show();
    show_hud_for_play();
    PlayerCanMove();
    restore_health();
    Wait_Player_Hide_Off();
}

void GameController_InGame::Init_RestGameSet() {
    DynamicJoystick->show();
    show_hud_for_play();
    PlayerCanMove();
    restore_health();
}

// Until the ten seconds are over, `Hiding` and `b_GameOver` remain set from the death, which makes
// `Grel_Enemy` patrol instead of chase. The axe ghosts return another five seconds later, 15 in
// all.
Routine GameController_InGame::Player_Hide_Off_Wait() {
    Btn_Shop->hide();
    Rester_Notice->show();
    co_await seconds(kProtectedTime);

    set_player_hidden(false);
    Rester_Notice->hide();
    Zeld_Ctrl->b_GameOver = false;
    Btn_Shop->show();
    co_await seconds(kAxeGhostDelay);
    show_axe_ghosts(true);
}

}  // namespace nw
