/*
 * Requests, shows and destroys ads through the platform's ad network, keeping all state in the
 * static members of `FBAdMob`. A request fills the slot of its kind and starts loading; the ad
 * then reports back through the free functions below, which log, send analytics and update the
 * shared flags. Requests for banners and interstitials first destroy the other ads of that group,
 * while the rewarded ad is loaded on its own. `Initialize` comes before the requests, since it
 * sets up the network and clears the test devices.
 */
#include "services/fb_ad_mob.hpp"

#include "engine/core/log.hpp"
#include "engine/host/host.hpp"

namespace nw::inline Vyr {
namespace {

using platform::AdFormat;
using AdSlot = std::shared_ptr<platform::Ad>;

constexpr const char* kAdEvent = "AdMob";

// The opening handlers of every kind report here, so one event covers them all, with the kind as
// its parameter: a standard banner sends "Banner" with the value "Clicked".
void report_click(const std::string& ad_kind) { analytics().send({kAdEvent, {{ad_kind, "Clicked"}}}); }

void HandleOnAdLoaded() {
    log::info("HandleAdLoaded event received");
    // Set before the call below, because `ShowBannerView` shows nothing while this is false.
    FBAdMob::isBannerView = true;
    if (FBAdMob::isFirstBannerView) {
        FBAdMob::ShowBannerView();
        FBAdMob::isFirstBannerView = false;
    }
}
void HandleOnAdFailedToLoad(const std::string& message) {
    log::info("HandleFailedToReceiveAd event received with message: {}", message);
    // From here on `ShowBannerView` only logs that the banner is not ready, although `bannerView`
    // is not null.
    FBAdMob::isBannerView = false;
}
void HandleOnAdOpened() {
    log::info("HandleAdOpened event received");
    report_click("Banner");
}
void HandleOnAdClosed() { log::info("HandleAdClosed event received"); }
void HandleOnAdLeavingApplication() { log::info("HandleAdLeavingApplication event received"); }

void HandleOnAdRectLoaded() { log::info("HandleAdRectLoaded event received"); }
void HandleOnAdRectFailedToLoad(const std::string& message) {
    log::info("HandleFailedRectToReceiveAd event received with message: {}", message);
}
void HandleOnAdRectOpened() {
    log::info("HandleAdRectOpened event received");
    report_click("BannerRect");
}
void HandleOnAdRectClosed() { log::info("HandleAdRectClosed event received"); }
void HandleOnAdRectLeavingApplication() { log::info("HandleAdRectLeavingApplication event received"); }

void HandleInterstitialLoaded() { log::info("HandleInterstitialLoaded event received"); }
void HandleInterstitialFailedToLoad(const std::string& message) {
    log::info("HandleInterstitialFailedToLoad event received with message: {}", message);
}
void HandleInterstitialOpened() {
    report_click("Interstitial");
    log::info("HandleInterstitialOpened event received");
}
void HandleInterstitialClosed() { log::info("HandleInterstitialClosed event received"); }
void HandleInterstitialLeftApplication() { log::info("HandleInterstitialLeftApplication event received"); }

void HandleRewardedAdLoaded() { log::info("HandleRewardedAdLoaded event received"); }
void HandleRewardedAdFailedToLoad(const std::string& message) {
    log::info("HandleRewardedAdFailedToLoad event received with message: {}", message);
}
void HandleRewardedAdOpening() {
    report_click("RewardedAd");
    log::info("HandleRewardedAdOpening event received");
}
void HandleRewardedAdFailedToShow(const std::string& message) {
    log::info("HandleRewardedAdFailedToShow event received with message: {}", message);
}
void HandleRewardedAdClosed() { log::info("HandleRewardedAdClosed event received"); }
void HandleUserEarnedReward(const platform::Reward& reward) {
    // Stored before the event is sent, so that the player's reward stands even when analytics
    // throws. The catch below keeps a standard exception from reaching the ad code that called
    // this handler.
    FBAdMob::RewardPoint = reward.amount;
    try {
        analytics().send({kAdEvent, {{"RewardedAdPoint", reward.amount}}});
    } catch (const std::exception& failure) {
        log::info("HandleUserEarnedReward error : {}", failure.what());
    }
    log::info("HandleRewardedAdRewarded event received for {} {}", reward.amount, reward.type);
}

// A slot is null until the first request of its kind. The pointer stays set afterwards, so a
// non-null slot does not prove that its ad is alive.
void destroy(const AdSlot& ad) {
    if (ad) ad->destroy();
}

void load_into(AdSlot& slot, AdFormat format, const std::string& unit_id, platform::AdHandlers handlers) {
    // The slot is filled before loading starts, because `HandleOnAdLoaded` reaches the new ad
    // through `FBAdMob::bannerView` and not through an argument.
    slot = ad_network().make(format, unit_id, std::move(handlers));
    slot->load(FBAdMob::CreateAdRequest());
}

/// Makes the new ad the only live one besides the rewarded ad.
void replace_live_ad(AdSlot& slot, AdFormat format, const std::string& unit_id, platform::AdHandlers handlers) {
    destroy(slot);
    // Must run before the load: afterwards it would destroy the new ad too, which by then sits in
    // one of the slots it clears out.
    FBAdMob::AllDestroyAds();
    load_into(slot, format, unit_id, std::move(handlers));
}

// The three rect formats share one slot, one unit ID and one set of handlers, so requesting a
// large banner replaces a medium rectangle.
void request_rect_banner(AdFormat format) {
    replace_live_ad(FBAdMob::bannerRectView, format, FBAdMob::adBannerUnitID,
                    {.loaded = HandleOnAdRectLoaded,
                     .failed_to_load = HandleOnAdRectFailedToLoad,
                     .opening = HandleOnAdRectOpened,
                     .closed = HandleOnAdRectClosed,
                     .leaving_application = HandleOnAdRectLeavingApplication});
}

// An ad that was never requested is passed over silently; one that is still loading gets the log
// line. Nothing is remembered for later, so the caller has to ask again.
void show_if_loaded(const AdSlot& ad, std::string_view not_ready) {
    if (!ad) return;
    if (ad->loaded()) {
        ad->show();
    } else {
        log::info("{}", not_ready);
    }
}

}  // namespace

void FBAdMob::Initialize() {
    ad_network().initialize(appID);
    // Test device IDs set before this call are lost, so they have to be filled in after it and
    // before the first request.
    testDeviceID.clear();
    isBannerView = false;
    isFirstBannerView = false;
    isAllAdsDestroy = true;
}

void FBAdMob::Initialize(const std::string& appId) {
    // Stored first, because the overload without arguments reads `appID` to start the network.
    appID = appId;
    Initialize();
}

void FBAdMob::AllDestroyAds() {
    destroy(bannerRectView);
    destroy(bannerView);
    // `bannerView` still points to the destroyed ad, and this flag is what keeps `ShowBannerView`
    // from showing it.
    isBannerView = false;
    destroy(interstitial);
}

void FBAdMob::HideBanner() {
    if (bannerView) bannerView->hide();
    if (bannerRectView) bannerRectView->hide();
}

// Reads `testDeviceID` anew for each load, so a change to the list affects later requests only.
platform::AdRequest FBAdMob::CreateAdRequest() { return {testDeviceID}; }

void FBAdMob::RequestBanner() {
    replace_live_ad(bannerView, AdFormat::Banner, adBannerUnitID,
                    {.loaded = HandleOnAdLoaded,
                     .failed_to_load = HandleOnAdFailedToLoad,
                     .opening = HandleOnAdOpened,
                     .closed = HandleOnAdClosed,
                     .leaving_application = HandleOnAdLeavingApplication});
}

void FBAdMob::RequestRectBanner() { request_rect_banner(AdFormat::MediumRectangle); }
void FBAdMob::RequestRectLargeBanner() { request_rect_banner(AdFormat::LargeBanner); }
void FBAdMob::RequestRectSmartBanner() { request_rect_banner(AdFormat::SmartBanner); }

void FBAdMob::RequestInterstitial() {
    replace_live_ad(interstitial, AdFormat::Interstitial, adInterstitialID,
                    {.loaded = HandleInterstitialLoaded,
                     .failed_to_load = HandleInterstitialFailedToLoad,
                     .opening = HandleInterstitialOpened,
                     .closed = HandleInterstitialClosed,
                     .leaving_application = HandleInterstitialLeftApplication});
}

void FBAdMob::RequestRewardedAd() {
    // Cleared before loading, so that a reward left from the previous ad is not taken for one from
    // this ad. The banners and the interstitial stay alive, as this bypasses `replace_live_ad`.
    RewardPoint = 0;
    load_into(rewardedAd, AdFormat::Rewarded, adRewardedID,
              {.loaded = HandleRewardedAdLoaded,
               .failed_to_load = HandleRewardedAdFailedToLoad,
               .opening = HandleRewardedAdOpening,
               .failed_to_show = HandleRewardedAdFailedToShow,
               .earned_reward = HandleUserEarnedReward,
               .closed = HandleRewardedAdClosed});
}

void FBAdMob::ShowBannerView() {
    // Relies on the flag kept by the load handlers, where `show_if_loaded` asks the ad itself.
    if (isBannerView && bannerView) {
        bannerView->show();
    } else {
        log::info("bannerView is not ready yet");
    }
}

void FBAdMob::ShowBannerRectView() {
    if (bannerRectView) bannerRectView->show();
}

void FBAdMob::ShowInterstitial() { show_if_loaded(interstitial, "Interstitial is not ready yet"); }
void FBAdMob::ShowRewardedAd() { show_if_loaded(rewardedAd, "Rewarded ad is not ready yet"); }

void FBAdMob::reset() {
    appID = adBannerUnitID = adRectBannerID = adInterstitialID = adRewardedID = "";
    // Drops the references held here without calling `destroy()` on the ads.
    bannerView = bannerRectView = interstitial = rewardedAd = nullptr;
    isBannerView = isFirstBannerView = isAllAdsDestroy = false;
    testDeviceID.clear();
    RewardPoint = 0;
}

}  // namespace nw::inline Vyr
