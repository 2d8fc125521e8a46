/*
 * Two separate components deal with the wallet after a run. `ClearManager` adds the reward to the
 * stored coins once, as it starts, and on the way home shows an advert if wanted, ends the run and
 * loads the menu. `GameResultCount` works on the menu's copy of the coins and turns it into hearts
 * step by step, while the stored amount stays as it is.
 */
#include "ingame/result_screen.hpp"

#include <fmt/core.h>

#include "engine/core/schema.hpp"
#include "frontend/main_menu.hpp"
#include "frontend/scene_loader.hpp"
#include "ingame/ad_rules.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/effect_manager.hpp"
#include "ingame/end_run.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/gauge.hpp"
#include "services/fb_ad_mob.hpp"
#include "services/fb_auth.hpp"

namespace nw {
namespace {

constexpr int kEscapeReward = 1000;
constexpr int kSurvivalEscapeReward = 2000;
constexpr int kCoinsPerHeart = 1000;
constexpr float kCountingStep = 0.0001F;

// The sign is written apart so that the padding counts digits alone: 7 gives "0007" and -40 gives
// "-0040".
std::string four_digits(int number) { return fmt::format("{}{:04}", number < 0 ? "-" : "", std::abs(number)); }

}  // namespace

void ClearManager::describe(Schema<ClearManager>& schema) {
    schema.add(MEMBERS(uL_coinText_UpMenu, m_coin, uL_CoinText, m_cointext, LoadingImage));
    schema.add(MEMBERS(HomeScene, Btn_ShowAchievement));
}

void ClearManager::on_create() {
    // Requested this early to give the advert time to load before `Loading_Game_Wait` shows it.
    if (ads_wanted(*ZelDataManager::find())) FBAdMob::RequestInterstitial();
}

void ClearManager::on_start() {
    FBAuth::OnClickLogEvent_StringStart("GameOverScene");
    Zeld_Ctrl = ZelDataManager::find();
    Zeld_StarSceneCtrl = ZelDataStartScene::find();

    const int reward = Zeld_Ctrl->b_SurvivalMode ? kSurvivalEscapeReward : kEscapeReward;
    // `add_int` returns the new total, which the wallet's label shows below.
    m_coin = store().add_int(kCoinKey, reward);
    show_number(*uL_CoinText, reward);
    show_number(*uL_coinText_UpMenu, m_coin);

    EffectManager::instance->Effect_StartEyeOpen();
    LoadingImage->hide();
    resources().release_unused();
}

void ClearManager::HomeScene() {
    if (object().shown()) start(Loading_Game_Wait());
}

void ClearManager::Btn_ShowAchievement() { play_effect(&AudioManager::Sfx_Click); }

Routine ClearManager::Loading_Game_Wait() {
    // The time scale outlasts this screen, so it is set to normal before the menu loads.
    set_time_scale(1);
    if (ads_wanted(*Zeld_Ctrl)) {
        FBAdMob::HideBanner();
        FBAdMob::ShowInterstitial();
    }
    resources().release_unused();
    end_run(*Zeld_Ctrl, *Zeld_StarSceneCtrl);
    SceneLoader::Instance().LoadScene(kMenuScene);
    object().hide();  // So that a second press starts nothing.
    co_return;
}

void GameResultCount::describe(Schema<GameResultCount>& schema) {
    schema.add(MEMBERS(soundCouting, soundCoutingVolume, countingSpeed, GameFinish_Counting, NextCount_Score,
                       GameFinish_CountStart01));
}

void GameResultCount::GameFinish_CountStart01() {
    GameFinish_Counting = true;
    MainMenuManagerr::instance->m_coin = store().get_int(kCoinKey);
    start(Counting01());
}

// A thousand that has only been begun still buys a heart: 2500 goes to 1500, 500 and -500, which
// makes three. The coin label can therefore show a negative number for a moment.
Routine GameResultCount::Counting01() {
    const auto& menu = MainMenuManagerr::instance;
    const auto& game = GameController_InGame::instance;
    co_await seconds(kCountingStep);
    while (menu->m_coin > 0) {
        menu->m_coin -= kCoinsPerHeart;
        ++menu->m_heart;
        play_effect(&AudioManager::Sfx_Counting_Coin);
        game->uL_coinText->text = four_digits(menu->m_coin);
        game->uL_heartText->text = four_digits(menu->m_heart);
        co_await seconds(kCountingStep);
    }
    // Puts the stored total back on the label in place of the counted-down one, which serves only
    // as the fallback.
    show_number(*game->uL_coinText, store().get_int(kCoinKey, menu->m_coin));
    game->checkHighScore();
}

}  // namespace nw
