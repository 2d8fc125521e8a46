/*
 * Drives the promotion screens, the splash screen and the test scene that leads back to them. On
 * creation a `Featured` builds the card lists, dresses itself if it shows cards, then signs in and
 * makes the ranking calls. `SplashScene` reuses all that and lets `MurnStyle` choose between the
 * cards and its own loading screen. The start button ends in a scene change, at once or after the
 * loading pause.
 */
#include "services/featured_screens.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "engine/host/host.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"
#include "services/fb_app.hpp"

namespace nw {
namespace {

constexpr const char* kFeaturedScene = "FeaturedScene";
constexpr int kCharacters = 8;
constexpr int kBackgrounds = 7;
constexpr int kTexts = 7;
constexpr float kLoadingTime = 1;

}  // namespace

void Featured::describe(Schema<Featured>& schema) {
    schema.inherit<PromotionScreen>();
    schema.add(MEMBERS(btn_Start, OnClick_Start));
}

void Featured::on_create() {
    // Comes before `dress_screen`, so that the lists are filled when the cards are made.
    FBApp::CallAdList();
    if (shows_cards()) {
        btn_Start = component_on<ui::Button>("btn_Start");
        btn_Start->on_click.listen(*this, [this] { OnClick_Start(); });
        dress_screen();
    }
    sign_in();
    make_ranking_calls();
}

void Featured::on_update() {
    // Without cards the eye is left untouched, so such a scene needs no `img_eye`.
    if (shows_cards()) blink_eye();
}

void Featured::OnClick_Start() {
    log::debug("{}: OnClick_Start", type().name());
    scenes().load("TestScene");
}

void Featured::on_enable() { log::debug("{}: enabled", type().name()); }
void Featured::on_disable() { log::debug("{}: disabled", type().name()); }
void Featured::on_app_pause(bool paused) { log::debug("{}: {}", type().name(), paused ? "paused" : "resumed"); }

void Featured::on_app_quit() {
    // Ending the process skips the save at the end of this frame and the one on the way out.
    store().save();
    device().end_process();
}

void SplashScene::describe(Schema<SplashScene>& schema) {
    schema.inherit<Featured>();
    schema.add(MEMBERS(MurnStyle, CharImage, LoadingMenu, LoadingBG, LoadingChar, LoadingText, Wait_OnClick));
}

void SplashScene::on_start() {
    // All pictures are hidden first, so that just the one drawn by lot is seen.
    for (const auto* pictures : {&CharImage, &LoadingBG, &LoadingChar, &LoadingText}) {
        for (const Ref<Object>& picture : *pictures) picture->hide();
    }
    // The upper bound is left out: the lot is 0 to 7, which fits the eight pictures. A shorter
    // list in the scene would be indexed past its end.
    CharImage[random_int(0, kCharacters)]->show();
    LoadingMenu->hide();
}

void SplashScene::OnClick_Start() {
    if (MurnStyle) {
        Featured::OnClick_Start();
    } else {
        // The wait runs as a routine, so frames go on being drawn while the loading screen is up.
        start(Wait_OnClick());
    }
}

Routine SplashScene::Wait_OnClick() {
    LoadingMenu->show();
    LoadingBG[random_int(0, kBackgrounds)]->show();
    LoadingChar[random_int(0, kCharacters)]->show();
    // One lot more than there are texts, which makes the first twice as likely.
    LoadingText[random_int(0, kTexts + 1) % kTexts]->show();
    co_await seconds(kLoadingTime);
    scenes().load("Main");
}

void Test::describe(Schema<Test>& schema) { schema.add(MEMBERS(OnClick_Start)); }

void Test::on_start() {
    component_on<ui::Button>("Button")->on_click.listen(*this, [this] { OnClick_Start(); });
}

void Test::on_update() {
    // `held` is true in each frame while the key is down, not just in the first.
    if (device().kind() == platform::Kind::Android && input().held(Key::Escape)) scenes().load(kFeaturedScene);
}

void Test::OnClick_Start() {
    log::debug("Test: OnClick_Start");
    scenes().load(kFeaturedScene);
}

}  // namespace nw
