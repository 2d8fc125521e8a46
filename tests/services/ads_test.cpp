/*
 * Runs the ad service against simulated ads and checks rewards, log lines, analytics and who
 * receives a touch. Requests are answered a frame later, so the tests let frames pass between
 * asking for an ad and showing it. Whether a banner is on screen is not asked but found out by
 * touching its place. The service's state is static, and calls within a test build on those
 * before.
 */
#include <gmock/gmock.h>

#include "engine/input/input.hpp"
#include "services/fb_ad_mob.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

using platform::AnalyticsEvent;
using testing::ElementsAre;

class Ads : public GameTest {
protected:
    /// Whether the game felt it.
    bool touch(Vec2 position) {
        // The finger is lifted again after the look, so the next call starts with no touch left
        // over.
        input().push(FingerEvent{0, TouchPhase::Began, position});
        frames(1);
        const bool felt = !input().touches().empty();
        input().push(FingerEvent{0, TouchPhase::Ended, position});
        frames(2);
        return felt;
    }
    // A shown banner takes the touch before the game sees it. This also counts as a click on the
    // banner, which later checks of the events rely on.
    bool banner_showing() { return !touch({640, 20}); }

    void open_rewarded_ad() {
        // The frame between the two calls lets the ad load; shown at once, it would not be ready.
        FBAdMob::RequestRewardedAd();
        frames(1);
        FBAdMob::ShowRewardedAd();
        frames(1);
    }
};

TEST_F(Ads, ARewardedAdStopsTheGameAndPaysBeforeItsNextFrame) {
    open_rewarded_ad();
    const auto frame = game_time().frame;
    // Time in the background does not count towards the reward: after 4.9 seconds and the 10 away
    // nothing is paid, and 0.2 more bring it to 5.1. The game's frame number stands still all the
    // while.
    play("expect ad \n wait 4.9 \n background \n wait 10 \n foreground");
    EXPECT_EQ(FBAdMob::RewardPoint, 0);
    wait(0.2F);
    EXPECT_EQ(FBAdMob::RewardPoint, 1);
    EXPECT_EQ(game_time().frame, frame);

    play("ad watch \n expect not ad");
    EXPECT_EQ(game_time().frame, frame + 1);
    EXPECT_THAT(playtest().analytics().events, ElementsAre(AnalyticsEvent{"AdMob", {{"RewardedAd", "Clicked"}}},
                                                           AnalyticsEvent{"AdMob", {{"RewardedAdPoint", 1.0}}}));
    FBAdMob::ShowRewardedAd();
    EXPECT_TRUE(logged("Rewarded ad is not ready yet")) << "it is used up";
}

TEST_F(Ads, ClosingEarlyPaysNothingAndTheBackKeyDoesNotReachTheGame) {
    open_rewarded_ad();
    play("wait 4.9 \n ad skip");
    open_rewarded_ad();
    // The wait goes past the moment at which the reward would have come, so a late payment would
    // show up as well.
    play("hold Escape \n expect not ad \n wait 6");
    EXPECT_FALSE(input().held(Key::Escape));
    EXPECT_TRUE(logged("HandleRewardedAdClosed event received"));
    EXPECT_FALSE(logged("HandleRewardedAdRewarded"));
}

TEST_F(Ads, AShownInterstitialSurvivesTheNextRequestAndKeepsOtherAdsOut) {
    FBAdMob::RequestInterstitial();
    FBAdMob::RequestRewardedAd();
    // No frame has passed since the request, so the ad is not ready, and this early call must not
    // make it appear later either.
    FBAdMob::ShowInterstitial();
    EXPECT_TRUE(logged("Interstitial is not ready yet"));
    play("frames 1 \n expect not ad");

    FBAdMob::ShowInterstitial();
    // The new request must not take away the ad that is already on show. The rewarded ad asked for
    // next fails instead of covering it.
    FBAdMob::RequestInterstitial();
    FBAdMob::ShowRewardedAd();
    play("frames 1 \n expect ad");
    // This touch lands on the ad and opens its store page.
    touch({1150, 75});
    play(R"(expect opened "https://store.example.org/store/apps/details?id=org.example."
            expect logged HandleInterstitialLeftApplication
            ad watch
            expect logged HandleInterstitialClosed
            expect logged HandleRewardedAdFailedToShow)");
    EXPECT_EQ(FBAdMob::RewardPoint, 0);
}

TEST_F(Ads, OnlyTheAdRequestedLastIsAliveAndABannerTakesOnlyItsOwnTouches) {
    FBAdMob::RequestRectSmartBanner();
    frames(1);
    EXPECT_TRUE(banner_showing());
    FBAdMob::HideBanner();
    EXPECT_FALSE(banner_showing()) << "even though no standard banner has been requested";
    FBAdMob::ShowBannerRectView();
    EXPECT_TRUE(logged("HandleAdRectLeavingApplication event received"));

    FBAdMob::RequestBanner();
    frames(1);
    // The point at x = 100 lay under the wider banner. Now the touch reaches the game, although
    // the standard banner is showing in the middle.
    EXPECT_TRUE(touch({100, 20})) << "the wider banner has gone";
    EXPECT_TRUE(banner_showing());
    EXPECT_EQ(playtest().analytics().events.back(), (AnalyticsEvent{"AdMob", {{"Banner", "Clicked"}}}));

    // Asking for another kind of ad drops the banner, so it can no longer be shown.
    FBAdMob::RequestInterstitial();
    FBAdMob::ShowBannerView();
    EXPECT_TRUE(logged("bannerView is not ready yet"));
    EXPECT_FALSE(banner_showing());
}

TEST_F(Ads, ABannerHiddenWhileLoadingStaysHiddenUnlessItIsTheFirst) {
    // With the flag set, hiding during loading is ignored and the banner appears. Either way the
    // flag is cleared, so this works for one banner at most.
    for (const bool first : {false, true}) {
        FBAdMob::isFirstBannerView = first;
        FBAdMob::RequestBanner();
        FBAdMob::HideBanner();
        frames(1);
        EXPECT_EQ(banner_showing(), first);
        EXPECT_FALSE(FBAdMob::isFirstBannerView);
    }
}

TEST_F(Ads, NothingLoadsOffline) {
    play("device network off");
    // Both requests end in their own failure messages, and the later call to show the rewarded ad
    // opens nothing.
    FBAdMob::RequestBanner();
    open_rewarded_ad();
    play(R"(expect not ad
            expect logged "HandleFailedToReceiveAd event received with message: the device is offline"
            expect logged HandleRewardedAdFailedToLoad)");
    EXPECT_FALSE(banner_showing());
}

}  // namespace
}  // namespace nw
