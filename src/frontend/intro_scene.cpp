/*
 * Starts the ads and the back end while a logo or video plays, then moves on to the next scene.
 * The back end reports through flags in `FBApp`, and `follow_back_end` polls them every frame on
 * the main thread. Its first signal loads the local catalogue and starts the video; later ones
 * trigger the version check and the loading of downloaded images. `IntroScene` leaves when its
 * video or logo time is over, while `IntroLandscape` also waits for the back end.
 */
#include "frontend/intro_scene.hpp"

#include "engine/core/log.hpp"
#include "engine/core/schema.hpp"
#include "engine/host/host.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "engine/video/video_player.hpp"
#include "localisation/language.hpp"
#include "services/fb_ad_mob.hpp"
#include "services/fb_app.hpp"
#include "services/short_pause.hpp"
#include "services/vyr_util.hpp"

namespace nw {
namespace {

constexpr const char* kSplashScene = "00_SplashScene";
constexpr float kSilenceBeforeLogo = 0.5F;
constexpr float kLogoTime = 4.5F;
constexpr float kBackEndStartTime = 0.1F;

/// English for a language that the game does not speak.
int language_code(std::string_view name) {
    // The code is the language's position in the `Language` enumeration, and the name must match
    // exactly.
    for (int code = 0; code < kLanguageCount; ++code) {
        if (language_name(static_cast<Language>(code)) == name) return code;
    }
    return static_cast<int>(Language::English);
}

/// A later run's local catalogue: `loaded` runs on the main thread once the cache's list is current, and its images
/// follow a frame later.
void load_cache(const std::function<void()>& loaded) {
    VyrUtil::LoadVyrDirectory([loaded] {
        loaded();
        after_short_pause(VyrUtil::LoadVyrImageAll);
    });
}

}  // namespace

void StartUpScene::describe(Schema<StartUpScene>& schema) {
    schema.add(MEMBERS(videoplayer, videofile, isVideoFinished));
    schema.add(MEMBERS(CheckOver, FBAppInit, RunLoadResourceImageAll, RunLoadVyrImageAll));
}

void StartUpScene::prepare_video() {
    videoplayer = &require("VideoPlayer");
    videofile = videoplayer->get<VideoPlayer>();
    // The video is held back here and played by `load_local_catalogue`, once the back end has
    // reported.
    videofile->stop();
    videofile->on_end.listen(*this, [this] { CheckOver(); });
}

void StartUpScene::CheckOver() {
    log::info("Video Is Over");
    // The callback only raises a flag; the scene change is left to `on_update`.
    isVideoFinished = true;
}

void StartUpScene::start_services(const Config::AdIds& ids) {
    // The app id is set before `Initialize`, and the unit ids before the requests that follow.
    // Both banner kinds share one unit.
    FBAdMob::appID = ids.app;
    FBAdMob::Initialize();
    FBAdMob::adBannerUnitID = FBAdMob::adRectBannerID = ids.banner;
    FBAdMob::adInterstitialID = ids.interstitial;
    FBAdMob::adRewardedID = ids.rewarded;
    FBAdMob::RequestBanner();
    FBAdMob::RequestRectBanner();
    FBAdMob::RequestInterstitial();
    FBAdMob::RequestRewardedAd();
    start(FBAppInit());
}

Routine StartUpScene::FBAppInit() {
    FBApp::Init();
    co_await seconds(kBackEndStartTime);
}

// Returns false only in the frame in which the back end reports and there is no internet.
// `IntroLandscape` then skips its scene check until the next frame, and `IntroScene` ignores the
// result.
bool StartUpScene::follow_back_end() {
    // `exchange` reads and clears the flag in one step, so each signal is handled once and one
    // raised by another thread in between is not lost.
    if (FBApp::isFBAppFinished.exchange(false)) {
        load_local_catalogue();
        if (!VyrUtil::CheckInternet()) {
            // Without internet the upgrade counts as done, so that `IntroLandscape` does not wait
            // for it forever.
            FBApp::isUpgradeFinished = true;
            return false;
        }
    }
    // The worker may raise all its flags just after the test above. A version check then would save an empty
    // catalogue over the cache.
    if (*catalogue_loaded_ && FBApp::fbAppReady && FBApp::isStorage && FBApp::IsCompleted.exchange(false)) {
        log::warning("Start-up: checking the catalogue's version");
        FBApp::CallBackFBAppInit();
    }
    if (FBApp::isDownLoadFinished.exchange(false)) {
        log::warning("Start-up: loading the downloaded images");
        FBApp::CallBackDownLoadImgaeFinished();
    }
    return true;
}

void StartUpScene::load_local_catalogue() {
    // Read once before the copy, so that the copy and the branch below agree on which kind of run
    // this is.
    const bool first_run = VyrUtil::isCopyDirectory == 0;
    log::warning("Start-up: {} the local catalogue", first_run ? "copying" : "loading");
    if (first_run) VyrUtil::CopyVyrDireectory();
    // There is no video when `IntroScene` runs without `b_VideoStyle`, because `prepare_video` was
    // then never called.
    if (videofile) videofile->play();
    if (first_run) {
        guarded("load_local_catalogue", RunLoadResourceImageAll);
        *catalogue_loaded_ = true;
    } else {
        // The version check waits for the cache, or it would compare with an empty catalogue and save that over it.
        guarded("load_local_catalogue", [loaded = catalogue_loaded_] { load_cache([loaded] { *loaded = true; }); });
    }
}

void StartUpScene::RunLoadResourceImageAll() {
    // Loading, saving the images and saving the settings are spread out by short pauses, and each
    // step starts only after the one before it.
    VyrUtil::LoadResourceImageAll("");
    after_short_pause([] {
        VyrUtil::SaveImageAll();
        after_short_pause(VyrUtil::SaveSetting);
    });
}

void StartUpScene::RunLoadVyrImageAll() {
    load_cache([] {});
}

void IntroScene::describe(Schema<IntroScene>& schema) {
    schema.inherit<StartUpScene>();
    schema.add(MEMBERS(b_VideoStyle, LogoSFx));
    schema.add(MEMBERS(First_Language_Setting, EffectEnd_PlayGame, Wait_Init_Effect_End));
}

void IntroScene::First_Language_Setting() { store().set_int(kLanguageKey, language_code(device().language())); }

void IntroScene::on_start() {
    if (b_VideoStyle) {
        prepare_video();
    } else {
        EffectEnd_PlayGame();
    }
    // The services start with or without a video, since `on_update` follows the back end in both
    // cases.
    start_services(config().ads.ids);
}

void IntroScene::on_update() {
    if (b_VideoStyle && isVideoFinished) {
        FBApp::isUpgradeFinished = false;
        // Clearing the flag keeps the next frame from loading the scene again.
        isVideoFinished = false;
        scenes().load(kSplashScene);
    }
    follow_back_end();
}

Routine IntroScene::Wait_Init_Effect_End() {
    // The logo's sound starts after 0.5 seconds and the splash scene loads 4.5 seconds later, 5
    // seconds in all.
    co_await seconds(kSilenceBeforeLogo);
    PlaySound(LogoSFx);
    co_await seconds(kLogoTime);
    scenes().load(kSplashScene);
}

void IntroLandscape::on_start() {
    prepare_video();
    start_services(config().ads.test_ids);
}

void IntroLandscape::on_update() {
    if (!follow_back_end()) return;
    // The upgrade flag is tested last because the test clears it. Were it first, a flag raised
    // during the video would be used up before the scene could change, and the scene would never
    // load.
    if (isVideoFinished && FBApp::isStorage && FBApp::isUpgradeFinished.exchange(false)) {
        isVideoFinished = false;
        scenes().load("FeaturedSceneLandscape");
    }
}

}  // namespace nw
