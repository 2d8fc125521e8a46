/*
 * Runs two splash screens up to the loading of the next scene. SplashManager_2SP prepares the
 * promotion cards and service calls when it is created, and then brings up its start button after
 * timed waits. SplashManager shows a logo while DontTouchScreen is up, and then removes both. In
 * each, Btn_GameStart shows the loading object and loads the next scene asynchronously.
 */
#include "services/splash_screens.hpp"

#include "engine/core/log.hpp"
#include "engine/core/schema.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/scenes.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/zel_data_manager.hpp"
#include "localisation/language.hpp"
#include "services/fb_app.hpp"
#include "services/fb_auth.hpp"

namespace nw {
namespace {

constexpr float kFirstPictureTime = 4;
constexpr float kSecondPictureFadeTime = 0.5F;
constexpr float kStartButtonDelay = 1;
constexpr float kLoadingFlashTime = 0.5F;
constexpr float kLogoTime = 3;
constexpr float kLogoFadeTime = 2;

}  // namespace

void SplashManager_2SP::describe(Schema<SplashManager_2SP>& schema) {
    schema.inherit<PromotionScreen>();
    schema.add(MEMBERS(MurnStyle, Splash01, Splash02, Sfx_Start, Loading_Obj, StartButton, StartScene));
    schema.add(MEMBERS(Btn_GameStart, Wait_Splash01, Wait_Splash02, First_Load_LoadingImage, LanguageChange));
    schema.add(MEMBERS(Splash01_Wait, Splash02_Wait, First_Load_LoadingImage_Wait));
}

// The ad lists are requested before `dress_screen`, which builds the cards from them. A test game
// skips the sign-in, but the ranking calls are made either way.
void SplashManager_2SP::on_create() {
    state_ = component_on<ZelDataManager>("ZelDataManager");
    FBApp::CallAdList();
    if (MurnStyle) dress_screen();
    if (!state_->TestGame) sign_in();
    make_ranking_calls();
}

// Starts with the second wait: the first picture's routine runs only if Wait_Splash01 is called.
void SplashManager_2SP::on_start() {
    state_ = component_on<ZelDataManager>("ZelDataManager");
    StartButton->hide();
    Wait_Splash02();
}

void SplashManager_2SP::on_update() {
    // The eye is looked up in `dress_screen`, which runs only under the same flag.
    if (MurnStyle) blink_eye();
}

void SplashManager_2SP::Btn_GameStart() {
    FBAuth::OnClickLogEvent_StringStart("StartGame");
    AudioManager::instance->PlaySound(Sfx_Start);
    Loading_Obj->show();
    scenes().load_async(StartScene);
}

void SplashManager_2SP::Wait_Splash01() {
    log::debug("SplashManager_2SP: Wait_Splash01");
    start(Splash01_Wait());
}

// Ends by starting the second wait, so on this path the start button appears after 4 + 0.5 + 1 =
// 5.5 s.
Routine SplashManager_2SP::Splash01_Wait() {
    Splash01->show();
    co_await seconds(kFirstPictureTime);
    Splash01->hide();
    Splash02->show();
    Wait_Splash02();
}

// The two waits add up to 1.5 s before the button shows.
Routine SplashManager_2SP::Splash02_Wait() {
    co_await seconds(kSecondPictureFadeTime);
    co_await seconds(kStartButtonDelay);
    StartButton->show();
}

Routine SplashManager_2SP::First_Load_LoadingImage_Wait() {
    Loading_Obj->show();
    co_await seconds(kLoadingFlashTime);
    Loading_Obj->hide();
}

void SplashManager::describe(Schema<SplashManager>& schema) {
    schema.add(MEMBERS(Splash01, DontTouchScreen, Title_Eng, Title_Kor, Title_Jpn));
    schema.add(MEMBERS(Touch_Text_Eng, Touch_Text_Kor, Touch_Text_Jpn, Loading_Obj, m_Collider));
    schema.add(MEMBERS(Btn_GameStart, Wait_Splash01, LanguageChange, Splash01_Wait));
}

void SplashManager::on_start() {
    DontTouchScreen->show();
    Loading_Obj->hide();
    Wait_Splash01();
}

// The logo stays for 3 + 2 = 5 s. DontTouchScreen, raised in on_start, comes down only after that,
// and the music starts last so that it doesn't play over the logo.
Routine SplashManager::Splash01_Wait() {
    play_effect(&AudioManager::Sfx_Logo);
    Splash01->show();
    co_await seconds(kLogoTime);
    co_await seconds(kLogoFadeTime);
    Splash01->hide();
    DontTouchScreen->hide();
    play_effect(&AudioManager::SplashBGM);
}

void SplashManager::Btn_GameStart() {
    // Switched off before the load begins, so that another touch on this collider can't start a
    // second one.
    m_Collider->set_enabled(false);
    Loading_Obj->show();
    scenes().load_async("MainMenu");
}

// The stored variant is read once, and each pair is set either on or off, so a repeated call after
// a change of language also hides the former pair. A variant outside these three would leave all
// of them hidden.
void SplashManager::LanguageChange() {
    const auto show_if = [chosen = stored_variant()](FontSet variant, Object& title, Object& prompt) {
        title.set_active(variant == chosen);
        prompt.set_active(variant == chosen);
    };
    show_if(FontSet::English, *Title_Eng, *Touch_Text_Eng);
    show_if(FontSet::Korean, *Title_Kor, *Touch_Text_Kor);
    show_if(FontSet::Japanese, *Title_Jpn, *Touch_Text_Jpn);
}

}  // namespace nw
