/*
 * Runs the intro scenes up to the scene that follows them and checks what the launch leaves
 * behind: the language code, the loaded ads and the picture catalogue. The constructor replaces
 * both following scenes with nearly empty ones, so arriving there starts nothing else. Copying and
 * checking are done by workers that share flags in FBApp with the frames, so the tests control
 * when workers and frames take turns.
 */
#include <gmock/gmock.h>

#include "engine/core/workers.hpp"
#include "engine/store/store.hpp"
#include "services/fb_ad_mob.hpp"
#include "services/fb_app.hpp"
#include "support/fake_back_end.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

const std::string kVideo = "VideoPlayer: {VideoPlayer: {file: media/red_then_blue.ogv}}\n";
const std::string kTimedLogo =
    "Intro: {AudioSource: {}, IntroScene: {b_VideoStyle: false, LogoSFx: sounds/music/logo.ogg}}";

class StartUp : public GameTest {
protected:
    StartUp() {
        write_asset("scenes/00_SplashScene.yaml", "Nothing: {}");
        write_asset("scenes/FeaturedSceneLandscape.yaml", "Nothing: {}");
    }

    // The workers finish before each frame, so that frame sees their results and may hand them new
    // work for the next round.
    void frames_with_workers(int count) {
        for (int i = 0; i < count; ++i) {
            workers().wait_until_idle();
            frames(1);
        }
    }
};

TEST_F(StartUp, TheDevicesLanguageWinsAtEveryLaunch) {
    const std::pair<const char*, int> codes[] = {{"Korean", 1}, {"ChineseSimplified", 0}, {"Japanese", 2},
                                                 {"Polish", 0}, {"Indonesian", 7},        {"Dutch", 16}};
    for (const auto& [language, code] : codes) {
        playtest().device().language_name = language;
        load(kTimedLogo);
        // The default of -1 tells a missing entry from the code 0. The codes change from one load
        // to the next, so a value kept from the launch before would fail.
        EXPECT_EQ(store().get_int("Wyn_CK_Lang", -1), code) << language;
    }
}

TEST_F(StartUp, TheTimedLogoLeadsToTheSplashAfterFiveSecondsWithTwoAdsLoaded) {
    load(kTimedLogo);
    // The scene must still be the same at 4.9 s and must have changed by 5.1 s.
    play("wait 4.9 \n expect scene test \n until 0.2 scene 00_SplashScene");
    EXPECT_EQ(FBAdMob::adRewardedID, "nightward/rewarded");
    EXPECT_TRUE(FBAdMob::interstitial->loaded() && FBAdMob::rewardedAd->loaded());
    EXPECT_FALSE(FBAdMob::bannerView->loaded() || FBAdMob::bannerRectView->loaded());
}

TEST_F(StartUp, TheVideoLeadsOnOnAFirstAndALaterLaunchWithAndWithoutANetwork) {
    for (const auto& [intro, next] :
         {std::pair{"IntroScene", "00_SplashScene"}, {"IntroLandscape", "FeaturedSceneLandscape"}}) {
        for (const char* network : {"wifi", "off"}) {
            // Removing the data makes the first step a first launch, which copies the catalogue.
            // The second step keeps the data and must load that copy instead.
            std::filesystem::remove_all(home() / "data");
            for (const char* step : {"copying", "loading"}) {
                SCOPED_TRACE(fmt::format("{}, {}, {}", intro, network, step));
                restart();
                play(fmt::format("device network {}", network));
                // Doubled braces stand for single ones, so the intro part becomes "Intro:
                // {IntroScene: {}}".
                load(fmt::format("{}Intro: {{{}: {{}}}}", kVideo, intro));
                frames_with_workers(6);
                EXPECT_TRUE(logged(fmt::format("{} the local catalogue", step)));
                play(fmt::format("until 30 scene {}", next));
                EXPECT_EQ(FBApp::curTexture.size(), 8U);
            }
        }
    }
}

/// A back end whose dependency check lasts until it is let go.
struct SlowCloud : FakeCloud {
    using FakeCloud::FakeCloud;

    // Blocks the worker that calls it while the flag is false. The test thread has to set the flag
    // before it notifies, since the wait looks at the value again when it wakes.
    Status check_dependencies() override {
        let_go.wait(false);
        return status;
    }

    std::atomic<bool> let_go = false;
};

TEST_F(StartUp, TheVersionCheckWaitsForTheLocalCatalogue) {
    std::shared_ptr<SlowCloud> back_end;
    playtest::Options options;
    options.game.adapt_platform = [&](platform::Platform& platform) {
        platform.cloud = back_end = std::make_shared<SlowCloud>(platform.cloud);
    };
    restart(options);
    load(kTimedLogo);
    frames(1);

    // What a frame sees when the worker raises all its flags just after the first of them has been tested.
    FBApp::fbAppReady = FBApp::IsCompleted = FBApp::isStorage = true;
    // A plain frame, because waiting for idle workers would never end while the dependency check
    // is held.
    frames(1);
    EXPECT_FALSE(logged("DownloadByte"));

    // Taken back so that the version check below depends on the worker's own report that the
    // catalogue is ready.
    FBApp::isStorage = false;
    back_end->let_go = true;
    back_end->let_go.notify_all();
    frames_with_workers(2);
    EXPECT_TRUE(logged("VERCODE Dif :0"));
}

}  // namespace
}  // namespace nw
