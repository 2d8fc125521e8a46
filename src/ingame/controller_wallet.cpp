/*
 * Moves coins, hearts and the clear total between the store, the `m_` copies and the labels.
 * `load_wallet` fills the copies when a level starts, and `refresh_labels` then reads the store
 * each frame, passing the copies as fallbacks. Coin changes go to the store first and the labels
 * show the total it returns. Hearts are granted by a routine that the frame check starts once the
 * countdown has ended.
 */
#include "engine/store/store.hpp"
#include "frontend/main_menu.hpp"
#include "frontend/shop_manager.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/gauge.hpp"
#include "ingame/stored_keys.hpp"
#include "ingame/zel_data_manager.hpp"
#include "services/social_media_manager.hpp"

namespace nw {
namespace {

constexpr int kCoinsAdded = 2000;
constexpr int kCoinsTaken = 1000;
constexpr float kHeartPulseDelay = 0.01F;
constexpr float kHeartPulseTime = 0.7F;

}  // namespace

void GameController_InGame::load_wallet() {
    m_coin = store().get_int(kCoinKey);
    m_heart = store().get_int(kHeartKey);
    m_clearTotal = store().get_int(kClearTotalKey);
    show_number(*uL_clearTotalText, best);
}

void GameController_InGame::refresh_labels() {
    const int coins = store().get_int(kCoinKey, m_coin);
    show_number(*uL_Down_Paper_Count_Text, Zeld_Ctrl->Get_Paper_Count);
    show_number(*uL_coinText, coins);
    show_number(*uL_coinText_Shop, coins);
    show_number(*uL_heartText, store().get_int(kHeartKey, m_heart));
    show_number(*uL_clearTotalText, store().get_int(kClearTotalKey, m_clearTotal));
    show_number(*uL_heartcountText, Zeld_Ctrl->HeartTime);
}

void GameController_InGame::HeartTimeCheck() {
    // `HeartCount_End` stays set until the routine finishes, so this starts a new routine on each
    // frame of the 0.71 s grant. `StartGetHeart` turns the extra ones away.
    if (Zeld_Ctrl->HeartCount_End) start(Heart_PluseShow_Wait());
}

Routine GameController_InGame::Heart_PluseShow_Wait() {
    if (Shop_Ctrl->ShopStyle != kGameShopStyle || !StartGetHeart) co_return;
    // Must be cleared before the first wait, or the next frame's routine would pass the test above
    // and grant a second heart.
    StartGetHeart = false;
    co_await seconds(kHeartPulseDelay);
    PlusHeart->show();
    co_await seconds(kHeartPulseTime);

    m_heart = store().add_int(kHeartKey, 1);
    show_number(*uL_heartText, m_heart);
    PlusHeart->hide();

    Zeld_Ctrl->HeartTime = Zeld_Ctrl->HeartTime_Max;
    // This has to be cleared by the time `StartGetHeart` is raised again, or the next check would
    // grant another heart for the same countdown.
    Zeld_Ctrl->HeartCount_End = false;
    Zeld_Ctrl->Heart_CountStart();
    StartGetHeart = true;
}

void GameController_InGame::change_coins(int change) {
    const int coins = store().add_int(kCoinKey, change);
    show_number(*uL_coinText, coins);
    show_number(*uL_coinText_Shop, coins);
}

void GameController_InGame::addCoin(int /*amount*/) {
    play_effect(&AudioManager::Sfx_Item_Coin);
    change_coins(kCoinsAdded);
}

void GameController_InGame::MinusCoin(int /*amount*/) { change_coins(-kCoinsTaken); }

void GameController_InGame::updateCoinText() { show_number(*coinText, m_coin); }

void GameController_InGame::updateHeartText() { show_number(*heartText, m_heart); }

void GameController_InGame::updateClearTotalText() { show_number(*clearTotalText, m_clearTotal); }

void GameController_InGame::checkHighScore() {
    // A tie changes nothing. With `best` at 3, a total of 5 is stored and opens the ranking, while
    // a total of 3 returns here.
    if (best >= m_clearTotal) return;
    best = m_clearTotal;
    store().set_int(kClearTotalKey, best);
    show_number(*uL_clearTotalText, best);
    SocialMediaManager::instance->Open_Rank();
}

void GameController_InGame::GameOver_CheckList() {
    const auto& menu = MainMenuManagerr::instance;
    // The menu's own count serves as the fallback only while its instance is readable; otherwise
    // the fallback is 0.
    show_number(*instance->uL_coinText, store().get_int(kCoinKey, menu.readable() ? menu->m_coin : 0));
    instance->checkHighScore();
}

}  // namespace nw
