/*
 * Connects the buttons' component to the panels of the current scene and runs the timed promotion
 * cards. The shop is found first, since it tells whether this is the menu or the game, and that
 * decides which objects hold the option panel and the back key's handler. Showing a card hides all
 * four, shows one and starts the routine that hides them again.
 */
#include "services/social_media_manager.hpp"

#include "engine/core/schema.hpp"
#include "frontend/back_key.hpp"
#include "frontend/option_manager.hpp"
#include "frontend/shop_manager.hpp"

namespace nw {
namespace {

constexpr float kCardDelay = 2;
constexpr float kCardTime = 5;

}  // namespace

void SocialMediaManager::describe(Schema<SocialMediaManager>& schema) {
    schema.add(MEMBERS(Adv01, Adv02, Adv03, Adv04, leftApp, Shop_Ctrl, ADB_Main_M, ADB_Game_M, Option_Ctrl));
    schema.add(MEMBERS(ShareGame, Sharing, SendMaillMessage, Sendmaill, Link_Privacy_Policy, Link_Terms_And_Conditions,
                       HomePageLink, RateusOpen, OpenMarketUrl, MoreOpen, GooglePlayLink_Moorvane, ShareWithTwitter,
                       ShareWithInstagram, TwitterOpen, FacebookOpen, OpenTwitter, OpenFacebook, Open_Rank,
                       Open_RankView));
    schema.add(MEMBERS(StoreLink_App01, StoreLink_App02, StoreLink_App03, StoreLink_App04, StoreLink_App05,
                       StoreLink_App06, StoreLink_App07, StoreLink_App08, StoreLink_App09, StoreLink_App10,
                       StoreLink_App11, StoreLink_App12, StoreLink_App13, StoreLink_App14, StoreLink_App15));
    schema.add(MEMBERS(Adv01_Show, Adv02_Show, Adv03_Show, Adv04_Show, Adv_01Show, Adv_02Show, Adv_03Show, Adv_04Show,
                       Adv_Close_Wait, Adv_Hide, Adv_Random_Start_Show));
}

void SocialMediaManager::on_create() {
    instance = this;
    Shop_Ctrl = component_on<ShopManager>("ShopManagerr");
    // Needs `Shop_Ctrl`, so it can't move above the line that finds the shop.
    find_option_panel();
    if (Shop_Ctrl->in_menu()) ADB_Main_M = component_on<AndroidBackBtn_MainMenu_Manager>("AndroidBackBtn");
    if (Shop_Ctrl->in_game()) ADB_Game_M = component_on<AndroidBackBtn_GameMenu_Manager>("AndroidBackBtn");
}

void SocialMediaManager::find_option_panel() {
    if (Shop_Ctrl->in_menu()) Option_Ctrl = component_on<OptionManager>("MainManager");
    if (Shop_Ctrl->in_game()) Option_Ctrl = component_on<OptionManager>("GameManagerr");
}

// `Option_Ctrl` stays empty when the shop reports neither menu nor game, and the page opens all
// the same.
void SocialMediaManager::leave_for_app_page(int number) {
    if (Option_Ctrl) Option_Ctrl->b_ADV_Btn = true;
    open_app_page(number);
}

// The card is a pointer to one of the four members, so one method serves them all. Hiding first is
// what keeps the card alone on the screen.
void SocialMediaManager::show_card(Card card) {
    Adv_Hide();
    (this->*card)->show();
    Adv_Close_Wait();
}

// With the 2 s delay and the 5 s of showing, the card's own timer hides it about 7 s after the
// call.
Routine SocialMediaManager::show_card_later(Card card) {
    co_await seconds(kCardDelay);
    show_card(card);
}

Routine SocialMediaManager::IE_Adv_Close_Wait() {
    co_await seconds(kCardTime);
    Adv_Hide();
}

void SocialMediaManager::Adv_Hide() {
    for (const Ref<Object>& card : {Adv01, Adv02, Adv03, Adv04}) card->hide();
}

}  // namespace nw
