/*
 * Ends a life: takes the controls away, pays coins for the papers found and later opens the result
 * menu. `Die_NoAdv` and `Wait_Die_Adv` differ in how they handle ads, and both then run
 * `play_death`. That raises `b_GameOver`, which also stops the chaser from striking, and books the
 * coins without waiting for the menu.
 */
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/host/host.hpp"
#include "engine/store/store.hpp"
#include "ingame/ad_rules.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/gauge.hpp"
#include "ingame/stored_keys.hpp"
#include "ingame/visibility.hpp"
#include "ingame/zel_data_manager.hpp"
#include "services/fb_ad_mob.hpp"
#include "services/fb_auth.hpp"

namespace nw {
namespace {

constexpr int kDeathsWithoutInterstitial = 3;
constexpr int kDeathSounds = 2;
constexpr int kPapers = 5;
constexpr int kCoinsPerPaper = 50;
constexpr int kSurvivalCoinsPerPaper = 100;
constexpr float kInterstitialDelay = 0.2F;
constexpr float kGameOverDelay = 6;

}  // namespace

void GameController_InGame::Die_NoAdv() {
    FBAuth::OnClickLogEvent_StringStart("GameOver");
    DoorDialPadLock123_ALONE->hide();
    Adv_Count_Interstitial_Start();
    log::debug("죽었음");
    UpMenu_InGame_UI->hide();
    play_death();
}

// The interstitial comes before the death is played, shortly after the banner has been taken down.
Routine GameController_InGame::Wait_Die_Adv() {
    hide_all({DoorDialPadLock123_ALONE, HandGrab_Set});
    if (ads_wanted(*Zeld_Ctrl)) FBAdMob::HideBanner();
    co_await seconds(kInterstitialDelay);
    if (ads_wanted(*Zeld_Ctrl)) show_leaving_interstitial();
    play_death();
}

void GameController_InGame::play_death() {
    hide_all({HandGrab_Set, RunMove_Set});
    b_UI_PaperCheckArc_Hide();
    show_axe_ghosts(false);
    AudioManager::instance->PlaySound(AudioManager::instance->Sfx_Die[random_int(0, kDeathSounds)]);
    Zeld_Ctrl->b_GameOver = true;
    black_out();
    Wait_GameOVer_Menu_Open();

    Player->send("Shake", ShakeValue);
    // A player who has never touched the setting gets the vibration, as the default is 1.
    if (store().get_int(kVibrationKey, 1) == 1) device().vibrate();
    GameOver_CoinCalc();
}

void GameController_InGame::show_axe_ghosts(bool shown) { set_optional_active(GhostAxe, shown); }

// Counts three deaths without an ad: 0 becomes 1, 2, then 3, and the fourth death shows one and
// starts again at 0. A negative count switches these ads off.
void GameController_InGame::Adv_Count_Interstitial_Start() {
    int& deaths = Zeld_Ctrl->AdvStartCount_Cur;
    if (!ads_surely_allowed() || deaths < 0) return;
    if (deaths < kDeathsWithoutInterstitial) {
        ++deaths;
        return;
    }
    deaths = 0;
    FBAdMob::ShowInterstitial();
    FBAdMob::RequestInterstitial();
}

void GameController_InGame::GameOver_CoinCalc() {
    const int papers = Zeld_Ctrl->Get_Paper_Count;
    // A count outside 0 to 5 pays nothing and leaves the texts as they are.
    if (papers >= 0 && papers <= kPapers) GameOver_Coin_Setting(papers);
}

void GameController_InGame::GameOver_Coin_Setting(int papers) {
    PaperCoinNumber = Zeld_Ctrl->b_SurvivalMode ? kSurvivalCoinsPerPaper : kCoinsPerPaper;
    // Three papers bring 150 coins, or 300 in survival mode.
    const int reward = papers * PaperCoinNumber;
    show_number(*uL_Paper_Count_Text, papers);
    show_number(*uL_Paper_Bonus_Text, reward);
    m_coin = store().add_int(kCoinKey, reward);
}

Routine GameController_InGame::GameOVer_Menu_Open_Wait() {
    co_await seconds(kGameOverDelay);
    show_all({FadePanel_UI_Black, DynamicJoystick});
    Gameover_Open();
}

void GameController_InGame::Gameover_Open() {
    ResultMenu->show();
    // Survival mode offers no way to continue, so just the rest of the result menu remains.
    if (Zeld_Ctrl->b_SurvivalMode) hide_all({Btn_ContinueMenu[0], Btn_ContinueMenu[1]});
}

}  // namespace nw
