/*
 * Runs the loading covers and progress bars that stand between scenes. Both bars move in
 * `on_update` through one shared step, while the timed cover and the delayed loads are routines.
 * The first bar loads a scene when it is full; the second only shows progress while its flag is
 * set.
 */
#include "frontend/loading_screens.hpp"

#include "engine/core/schema.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/slider.hpp"
#include "frontend/language_variants.hpp"
#include "ingame/visibility.hpp"

namespace nw {
namespace {

constexpr float kFirstCoverTime = 0.5F;
constexpr int kSceneAfterBar = 2;
constexpr int kFallbackScene = 1;
constexpr float kFallbackDelay = 40.5F;
constexpr float kGameDelay = 3;

/// Moves the bar on by a frame, and says whether it is full.
bool advance_bar(const Object& bar, float rate) {
    ui::Slider& slider = *bar.get<ui::Slider>();
    // The step is scaled by the frame time, so the speed does not hang on the frame rate: at a
    // rate of 0.4 an empty bar is full after 2.5 seconds.
    slider.set_value(slider.value() + delta_time() * rate);
    return slider.value() >= 1;
}

}  // namespace

void LoadingSreen::describe(Schema<LoadingSreen>& schema) {
    schema.add(MEMBERS(LoadingImage_Kor, LoadingImage_Eng, LoadingImage_Jpn, b_AllLanguage_Use, Show, LanguageChange));
}

void LoadingSreen::on_create() {
    // The static `Show` reaches the hidden object through this.
    Instance = this;
    b_AllLanguage_Use = false;
    object().hide();
}

void LoadingSreen::Show() {
    if (Instance) Instance->object().show();
}

void LoadingSreen::LanguageChange() { show_language_variant(*LoadingImage_Eng, *LoadingImage_Kor, *LoadingImage_Jpn); }

void LoadScene::describe(Schema<LoadScene>& schema) {
    schema.add(MEMBERS(LoadingScreen, loadscene, First_Load_LoadingImage, LoadingScene));
}

Routine LoadScene::First_Load_LoadingImage_Wait() { return show_for(LoadingScreen, kFirstCoverTime); }

void LoadScene::LoadingScene() {
    LoadingScreen->show();
    scenes().load_async(loadscene);
}

void Orn_LoadingManager2::describe(Schema<Orn_LoadingManager2>& schema) {
    schema.add(MEMBERS(timespeed, probar, Loading));
}

void Orn_LoadingManager2::on_start() {
    start(LoadNewScene());
    probar->get<ui::Slider>()->set_value(0);
    Loading = false;
}

void Orn_LoadingManager2::on_update() {
    // The bar is advanced before `Loading` is tested, so it goes on moving after the load has
    // begun, while the load itself is asked for once.
    if (!advance_bar(*probar, timespeed) || Loading) return;
    scenes().load_async(kSceneAfterBar);
    Loading = true;
}

Routine Orn_LoadingManager2::LoadNewScene() {
    co_await seconds(kFallbackDelay);
    scenes().load_async(kFallbackScene);
}

void Orn_LoadingManager2_Fake2::describe(Schema<Orn_LoadingManager2_Fake2>& schema) {
    schema.add(MEMBERS(timespeed, probar, Loading_GO, Loading));
}

void Orn_LoadingManager2_Fake2::on_start() {
    probar->get<ui::Slider>()->set_value(0);
    Loading_GO->hide();
}

void Orn_LoadingManager2_Fake2::on_update() {
    if (!Loading) return;
    // A full bar clears the flag, and the next line hides the picture in the same frame. As the
    // bar stays full, setting the flag again lasts only until the next update.
    Loading = !advance_bar(*probar, timespeed);
    Loading_GO->set_active(Loading);
}

void Ads_Start::describe(Schema<Ads_Start>& schema) { schema.add(MEMBERS(SceneChange)); }

Routine Ads_Start::Scene_Change_Wait() {
    co_await seconds(kGameDelay);
    scenes().load("Game");
}

}  // namespace nw
