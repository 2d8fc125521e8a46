/*
 * Runs the shop in the menu and in the game: it opens and closes the panel, switches tabs and
 * sells battery charges, stamina upgrades and hearts for coins. The wallet is fetched anew for
 * each use from the controller of the current scene, so the purchases need not know where the
 * coins are kept. A purchase first makes sure that there is a wallet and enough coins, then takes
 * the price and grants the goods. Charges are noted on `Zeld_Ctrl`, while stamina upgrades are
 * also counted in the store.
 */
#include "frontend/shop_manager.hpp"

#include "engine/core/schema.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/label.hpp"
#include "frontend/back_key.hpp"
#include "frontend/main_menu.hpp"
#include "frontend/option_manager.hpp"
#include "frontend/wallet.hpp"
#include "ingame/ad_rules.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/stored_keys.hpp"
#include "ingame/visibility.hpp"
#include "services/fb_ad_mob.hpp"
#include "services/fb_auth.hpp"

namespace nw {
namespace {

constexpr int kFullChargePrice = 500;
constexpr int kStaminaPrice = 1200;
constexpr int kTenHeartsPrice = 500;
constexpr int kFiveHeartsPrice = 300;
// Both the `Battery_Num` that a purchase sets and the level from which a charge counts as waiting.
constexpr float kFullCharge = 5;
constexpr int kMostStaminaUpgrades = 10;
constexpr float kReopenDelay = 1.6F;

}  // namespace

void ShopManager::describe(Schema<ShopManager>& schema) {
    schema.add(MEMBERS(ShopStyle, IN_ShopMenu, SelectMenu_Coin, SelectMenu_Char, SelectMenu_Page, FC_Max_Text01,
                       FC_Max_Text02, Zeld_Ctrl, GCI_Ctrl, MMM_Ctrl, ADB_Main_M, ADB_Game_M, Option_Ctrl));
    schema.add(MEMBERS(Load_ShopMenu, Close_ShopMenu, Wait_LoadShop, SelectMenu_Init, SelectMenu_Coin_Open,
                       SelectMenu_Char_Open, SelectMenu_Page_Open));
    schema.add(MEMBERS(Btn_Coin_To_Buy_FullCharge, Btn_Coin_To_Buy_staminaToDecrease_Num, Btn_Coin_To_Buy_Live,
                       Btn_Coin_To_Buy_Live_x5, Btn_Buy_Money_Coin, Btn_Buy_Heart, Battery_Num_Add,
                       staminaToDecrease_Num_Add, staminaToDecrease_Num_Check));
}

void ShopManager::on_create() {
    instance = this;
    store().seed_int(kAdsRemovedKey, 0);
    find_partners();
}

void ShopManager::on_start() {
    IN_ShopMenu->hide();
    find_partners();
    if (has_wallet()) SelectMenu_Coin_Open();
    staminaToDecrease_Num_Check();
}

// Sets the partners of the current scene only, so the others must not be used without testing the
// scene.
void ShopManager::find_partners() {
    Zeld_Ctrl = ZelDataManager::find();
    if (in_game()) {
        GCI_Ctrl = component_on<GameController_InGame>("GameManagerr");
        ADB_Game_M = component_on<AndroidBackBtn_GameMenu_Manager>("AndroidBackBtn");
        Option_Ctrl = component_on<OptionManager>("GameManagerr");
    } else if (in_menu()) {
        MMM_Ctrl = MainMenuManagerr::find();
        ADB_Main_M = component_on<AndroidBackBtn_MainMenu_Manager>("AndroidBackBtn");
        Option_Ctrl = component_on<OptionManager>("MainManager");
    }
}

Wallet ShopManager::wallet() const {
    // Outside the game this relies on `MMM_Ctrl`, which is why the callers in this class ask
    // `has_wallet` first.
    if (!in_game()) return MMM_Ctrl->wallet();
    GameController_InGame& game = *GCI_Ctrl;
    // Two coin labels are handed over, so that the one in the shop can follow the one in the HUD.
    return {game.m_coin, game.m_heart, {game.uL_coinText, game.uL_coinText_Shop}, game.uL_heartText};
}

void ShopManager::Load_ShopMenu() {
    FBAuth::OnClickLogEvent_StringStart("ShopOpen");
    play_effect(&AudioManager::Sfx_Click);
    IN_ShopMenu->show();
    if (in_game()) {
        if (ads_allowed()) show_panel_banner();
        GCI_Ctrl->UISelect = true;
        GCI_Ctrl->b_UI_PaperCheckArc_Hide();
        // `Close_ShopMenu` asks `take_panel_cover` about this cover before it gives the game back.
        GCI_Ctrl->cover_hud_with_panel();
        ADB_Game_M->b_ShopMenu = true;
        // The clock is stopped in the game only; in the menu it runs on behind the shop.
        set_time_scale(0);
    } else if (in_menu()) {
        ADB_Main_M->b_ShopMenu = true;
        MMM_Ctrl->BonusEffect->hide();
    }
    // Keeps `OptionManager::open_pause_panel` from opening a pause or quit menu over the shop.
    Option_Ctrl->b_ADV_Btn = true;
}

void ShopManager::Close_ShopMenu() {
    play_effect(&AudioManager::Sfx_Click_Cancel);
    IN_ShopMenu->hide();
    if (in_game()) {
        ADB_Game_M->b_ShopMenu = false;
        GCI_Ctrl->UISelect = false;
        set_time_scale(1);
        if (ads_wanted(*Zeld_Ctrl)) FBAdMob::HideBanner();
        // An intro, a view or a close-up under the shop stays as it was.
        if (GCI_Ctrl->take_panel_cover() && !Zeld_Ctrl->b_GameOver) return_to_play();
    } else if (in_menu()) {
        ADB_Main_M->b_ShopMenu = false;
        MMM_Ctrl->BonusEffect->show();
    }
    Option_Ctrl->b_ADV_Btn = false;
}

void ShopManager::return_to_play() {
    GCI_Ctrl->show_hud_after_panel();
    GCI_Ctrl->restore_joystick();
    GCI_Ctrl->PlayerCanMove();
    GCI_Ctrl->UpMenu_InGame_UI->show();
    GCI_Ctrl->hide_black_covers();
}

Routine ShopManager::LoadShop_Wait() {
    co_await seconds(kReopenDelay);
    // Opens the shop just as a button would, with the logged event, the click and the flags.
    Load_ShopMenu();
}

void ShopManager::SelectMenu_Init() { hide_all({SelectMenu_Coin, SelectMenu_Char, SelectMenu_Page}); }

void ShopManager::open_tab(const Ref<Object>& tab) {
    // Hiding all three tabs first leaves exactly one visible, whichever was open before.
    SelectMenu_Init();
    tab->show();
}

// More than a test: when the coins fall short it also shows the notice of the current scene and
// plays the error sound. Call it when something is being bought, not to preview a price.
bool ShopManager::check_funds(int price) {
    if (wallet().can_pay(price)) return true;
    if (in_game()) {
        GCI_Ctrl->Wait_NoCoin();
    } else {
        MMM_Ctrl->Wait_NoCoin();
    }
    play_effect(&AudioManager::Sfx_Notice_Error);
    return false;
}

void ShopManager::Btn_Coin_To_Buy_FullCharge() {
    if (!has_wallet() || !check_funds(kFullChargePrice)) return;
    // A charge that is still waiting is not paid for twice. In the game, a `Battery_Num` of 5 or
    // more leaves the coins untouched, and the next call merely sets the charge again.
    if (!charge_waiting()) wallet().add_coins(-kFullChargePrice);
    Battery_Num_Add();
}

bool ShopManager::charge_waiting() const {
    // In the menu the batteries of the last game's difficulty linger, and only a charge bought for the next game
    // counts; that one outlasts its preset.
    return Zeld_Ctrl->Battery_Num >= kFullCharge && (in_game() || Zeld_Ctrl->b_Get_BatteryFullCharge);
}

void ShopManager::Btn_Coin_To_Buy_staminaToDecrease_Num() {
    // All three tests come before the coins are taken, so a player with all upgrades pays nothing.
    if (!has_wallet() || !check_funds(kStaminaPrice) || check_stamina_full()) return;
    wallet().add_coins(-kStaminaPrice);
    add_stamina();
}

void ShopManager::Btn_Coin_To_Buy_Live() { buy_hearts(10, kTenHeartsPrice); }

void ShopManager::Btn_Coin_To_Buy_Live_x5() { buy_hearts(5, kFiveHeartsPrice); }

void ShopManager::buy_hearts(int hearts, int price) {
    if (!has_wallet()) return;
    if (!check_funds(price)) {
        Wait_LoadShop();
        return;
    }
    // Takes the price here because `Btn_Buy_Heart` grants hearts without charging for them.
    wallet().add_coins(-price);
    Btn_Buy_Heart(hearts);
}

void ShopManager::Btn_Buy_Money_Coin(int coin_int) {
    // Set before the wallet is tested, so a pause of the app opens no panel in either case.
    Option_Ctrl->b_ADV_Btn = true;
    if (!has_wallet()) return;
    play_effect(&AudioManager::Sfx_Buy);
    wallet().add_coins(coin_int);
}

void ShopManager::Btn_Buy_Heart(int heart_int) {
    if (!has_wallet()) return;
    play_effect(&AudioManager::Sfx_Buy);
    wallet().add_hearts(heart_int);
}

void ShopManager::Battery_Num_Add() {
    play_effect(&AudioManager::Sfx_Buy);
    Zeld_Ctrl->Battery_Num = kFullCharge;
    // In the menu this flag is what lets `charge_waiting` tell a bought charge from batteries left
    // over from the last game.
    Zeld_Ctrl->b_Get_BatteryFullCharge = true;
}

// Grants an upgrade without taking coins, and does nothing once the limit is reached.
void ShopManager::staminaToDecrease_Num_Add() {
    if (!check_stamina_full()) add_stamina();
}

void ShopManager::staminaToDecrease_Num_Check() {
    // The store keeps the lasting count; the number on `Zeld_Ctrl` is refreshed from it and then
    // capped.
    Zeld_Ctrl->ADD_StaminaToDecrease_Num = store().get_int(kStaminaUpgradesKey);
    check_stamina_full();
}

// Caps the count held on `Zeld_Ctrl`, shows or hides the two texts to match, and tells whether the
// limit is reached. A count of 12 becomes 10 and gives true, 9 stays and gives false; the store is
// not written.
bool ShopManager::check_stamina_full() {
    int& upgrades = Zeld_Ctrl->ADD_StaminaToDecrease_Num;
    upgrades = std::min(upgrades, kMostStaminaUpgrades);
    const bool full = upgrades == kMostStaminaUpgrades;
    set_all_active({FC_Max_Text01, FC_Max_Text02}, full);
    return full;
}

// Has no limit of its own, so callers ask `check_stamina_full` first.
void ShopManager::add_stamina() {
    play_effect(&AudioManager::Sfx_Buy);
    // The store adds one and its result becomes the held count, so both move together, for example
    // from 3 to 4.
    Zeld_Ctrl->ADD_StaminaToDecrease_Num = store().add_int(kStaminaUpgradesKey, 1);
}

}  // namespace nw
