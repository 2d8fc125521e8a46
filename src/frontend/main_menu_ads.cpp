/*
 * Passes the menu's wishes for banners and other ads on to `FBAdMob`, each behind a test of
 * whether ads may be shown. `prepare_ads` runs while the menu is created, and the first banner
 * follows shortly after `on_start`.
 */
#include "frontend/main_menu.hpp"
#include "frontend/option_manager.hpp"
#include "ingame/ad_rules.hpp"
#include "ingame/visibility.hpp"
#include "services/fb_ad_mob.hpp"

namespace nw {
namespace {

constexpr float kFirstBannerDelay = 0.05F;

}  // namespace

void MainMenuManagerr::prepare_ads() {
    // A test game leaves before any flag is set or any ad requested.
    if (Zeld_Ctrl->TestGame) return;
    if (ads_surely_allowed()) FBAdMob::isFirstBannerView = true;
    if (ads_flag_valid()) OptionManager::instance->b_HomeScene_Start = true;
    if (ads_allowed()) FBAdMob::RequestInterstitial();
}

Routine MainMenuManagerr::OpShow_Adv_First() {
    co_await seconds(kFirstBannerDelay);
    // The request makes its own test, so whether ads are wanted is decided after the delay, not
    // when the routine starts.
    ADV_Baner_Request();
}

void MainMenuManagerr::ADV_Baner_Request() {
    if (!ads_wanted(*Zeld_Ctrl)) return;
    FBAdMob::ShowBannerView();
    FBAdMob::RequestBanner();
}

void MainMenuManagerr::ADV_Rect_Baner_Request() {
    if (!ads_wanted(*Zeld_Ctrl)) return;
    FBAdMob::ShowBannerRectView();
    FBAdMob::RequestRectBanner();
}

void MainMenuManagerr::ADV_Rect_Large_Baner_Request() {
    if (!ads_wanted(*Zeld_Ctrl)) return;
    // Both rectangular sizes use the same view; only the request differs.
    FBAdMob::ShowBannerRectView();
    FBAdMob::RequestRectLargeBanner();
}

void MainMenuManagerr::ADV_Baner_Hide() {
    if (ads_wanted(*Zeld_Ctrl)) FBAdMob::HideBanner();
}

void MainMenuManagerr::ADV_Baner_Init() { hide_all(Btn_ADV_Baner); }

void MainMenuManagerr::ADV_Baner_Check() { show_random_banner_button(Btn_ADV_Baner); }

void MainMenuManagerr::InitADV() {
    if (!ads_allowed()) return;
    FBAdMob::RequestBanner();
    FBAdMob::RequestRectBanner();
    FBAdMob::RequestInterstitial();
    FBAdMob::RequestRewardedAd();
}

void MainMenuManagerr::InitADV_ALL() {
    if (ads_allowed()) FBAdMob::Initialize();
}

}  // namespace nw
