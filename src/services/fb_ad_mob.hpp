#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads.hpp"

namespace nw::inline Vyr {

/// The one way to request and show ads. Whether ads are removed is for its callers to test.
///
/// Of the standard banner, the rect banner and the interstitial only the one requested last is alive. The rewarded ad
/// lives beside them.
class FBAdMob {
public:
    static inline std::string appID;
    static inline std::string adBannerUnitID;  ///< Serves the rect banners too.
    static inline std::string adRectBannerID;
    static inline std::string adInterstitialID;
    static inline std::string adRewardedID;
    /// Each is null until the first request of its kind, and is not cleared when its ad is destroyed.
    static inline std::shared_ptr<platform::Ad> bannerView, bannerRectView, interstitial, rewardedAd;
    static inline bool isBannerView = false;       ///< The standard banner is loaded.
    static inline bool isFirstBannerView = false;  ///< The next standard banner is shown as soon as it has loaded.
    static inline bool isAllAdsDestroy = false;
    static inline std::vector<std::string> testDeviceID;
    /// What the last rewarded ad paid; 0 when none has paid since `RequestRewardedAd`.
    static inline double RewardPoint = 0;

    static void Initialize();
    static void Initialize(const std::string& appId);
    /// Spares the rewarded ad.
    static void AllDestroyAds();
    /// Hides whichever banners exist, so that a panel's banner never stays over the game's controls.
    static void HideBanner();
    static platform::AdRequest CreateAdRequest();

    static void RequestBanner();
    static void RequestRectBanner();
    static void RequestRectLargeBanner();
    static void RequestRectSmartBanner();
    static void RequestInterstitial();
    static void RequestRewardedAd();

    /// An ad that is not loaded yet is not shown later either.
    static void ShowBannerView();
    static void ShowBannerRectView();
    static void ShowInterstitial();
    static void ShowRewardedAd();

    /// Back to how a process starts.
    static void reset();
};

}  // namespace nw::inline Vyr
