/*
 * Runs a cycle of countdown, ready button and random prize. `on_create` finds its partners and
 * starts the countdown, and `on_update` then watches `BonusCount_End` on the data manager and
 * swaps the two buttons once it is set. Opening the menu draws a prize and pays it through the
 * shop. Closing it resets the countdown and hides the prize objects for the next round.
 */
#include "frontend/bonus_manager.hpp"

#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "frontend/back_key.hpp"
#include "frontend/shop_manager.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/visibility.hpp"
#include "ingame/zel_data_manager.hpp"
#include "services/fb_auth.hpp"

namespace nw {
namespace {

struct Prize {
    int hearts = 0;
    int coins = 0;
};

// A draw indexes this table and `BonusItem` alike, so their order must agree and `BonusItem` needs
// eight objects. A draw of 3 shows the fourth object and pays 30 coins; the last entry pays
// nothing.
constexpr auto kPrizes = std::to_array<Prize>(
    {{.hearts = 1}, {.coins = 10}, {.coins = 20}, {.coins = 30}, {.coins = 10}, {.coins = 20}, {.coins = 30}, {}});

}  // namespace

void BonusManager::describe(Schema<BonusManager>& schema) {
    schema.add(MEMBERS(IN_BonusMenu, IN_BonusMenu_Btn_Open, IN_BonusMenu_Btn_Close, BonusItem, Zeld_Ctrl, ADB_Main_M));
    schema.add(MEMBERS(BonusMenu_Open, BonusMenu_Close, BonusTimeCheck, BonusBtn_Show, BonusItemCheck, InitBonus_Item));
}

void BonusManager::on_create() {
    instance = this;
    ADB_Main_M = component_on<AndroidBackBtn_MainMenu_Manager>("AndroidBackBtn");
    Zeld_Ctrl = ZelDataManager::find();
    begin_countdown();
}

void BonusManager::begin_countdown() {
    Zeld_Ctrl->Bonus_CountStart();
    show_ready(false);
    InitBonus_Item();
}

void BonusManager::show_ready(bool ready) {
    IN_BonusMenu_Btn_Close->set_active(!ready);
    IN_BonusMenu_Btn_Open->set_active(ready);
}

void BonusManager::BonusTimeCheck() {
    if (Zeld_Ctrl->BonusCount_End) BonusBtn_Show();
}

void BonusManager::InitBonus_Item() { hide_all(BonusItem); }

void BonusManager::BonusMenu_Open() {
    FBAuth::OnClickLogEvent_StringStart("BonusClick");
    ADB_Main_M->b_BonusMenu = true;
    IN_BonusMenu->show();
    BonusItemCheck();
}

void BonusManager::BonusItemCheck() {
    const int draw = random_int(0, kPrizes.size());
    BonusItem[draw]->show();
    const Prize& prize = kPrizes.at(draw);
    if (prize.hearts > 0) ShopManager::instance->Btn_Buy_Heart(prize.hearts);
    if (prize.coins > 0) ShopManager::instance->Btn_Buy_Money_Coin(prize.coins);
}

void BonusManager::BonusMenu_Close() {
    ADB_Main_M->b_BonusMenu = false;
    play_effect(&AudioManager::Sfx_Click_Cancel);
    IN_BonusMenu->hide();
    // Both values go back before the countdown starts. Were `BonusCount_End` left set, the next
    // `on_update` would bring the ready button back at once.
    Zeld_Ctrl->BonusTime = Zeld_Ctrl->BonusTime_Max;
    Zeld_Ctrl->BonusCount_End = false;
    begin_countdown();
}

}  // namespace nw
