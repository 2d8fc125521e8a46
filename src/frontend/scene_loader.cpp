/*
 * Changes scenes behind a loading screen that fades in and out. `LoadScene` blocks key presses and
 * starts `Load`, which fills the bar and then lets the new scene in. The `scene_loaded` event, or
 * a failed load, leads to `end_change`, and the fade-out lifts the block and hides the screen.
 */
#include "frontend/scene_loader.hpp"

#include "engine/core/resources.hpp"
#include "engine/core/schema.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace nw {
namespace {

constexpr float kFadeTime = 0.5F;

}  // namespace

void SceneLoader::describe(Schema<SceneLoader>& schema) {
    schema.add(MEMBERS(sceneLoaderCanvasGroup, progressBar, loadSceneName, LoadScene));
}

SceneLoader& SceneLoader::Instance() {
    if (!instance) instance = find_component<SceneLoader>();
    if (!instance) instance = &Create();
    return *instance;
}

SceneLoader& SceneLoader::Create() { return *copy_of(scenes().template_named("SceneLoader")).get<SceneLoader>(); }

void SceneLoader::on_create() {
    // The loader that `Instance` settles on is kept; a further one removes itself.
    if (&Instance() == this) {
        object().keep_across_scenes();
    } else {
        object().destroy();
    }
}

void SceneLoader::LoadScene(const std::string& sceneName) {
    if (changing_) return;
    set_changing(true);
    resources().release_unused();
    object().show();
    // Listening starts before the load, so the event cannot be missed.
    scenes().scene_loaded.listen(*this, [this](const std::string& scene) { LoadSceneEnd(scene); });
    loadSceneName = sceneName;
    start(Load(sceneName));
}

// Takes the name by value, since the routine runs on after the caller's string may be gone.
Routine SceneLoader::Load(std::string sceneName) {
    progressBar->fill_amount = 0;
    co_await Fade(true);

    const std::shared_ptr<SceneLoad> load = scenes().load_async(sceneName);
    // Holds the new scene back until the bar is full.
    load->allow_activation = false;
    float timer = 0;
    while (!load->done()) {
        co_await next_frame();
        timer += unscaled_delta_time();
        const bool ready = load->progress() >= SceneLoad::kReady;
        const float goal = ready ? 1 : load->progress();
        progressBar->fill_amount = mix(progressBar->fill_amount, goal, timer);
        if (progressBar->fill_amount < goal) continue;
        if (ready) {
            load->allow_activation = true;
        } else {
            // The bar has caught up with an unfinished load, so the easing starts afresh towards
            // the next goal.
            timer = 0;
        }
    }
    if (load->failed()) end_change();
}

Routine SceneLoader::Fade(bool isFadeIn) {
    for (float timer = 0; timer <= 1;) {
        co_await next_frame();
        // A frame of 0.1 seconds adds 0.2; the last step can pass 1, hence the clamp.
        timer += unscaled_delta_time() / kFadeTime;
        sceneLoaderCanvasGroup->alpha = isFadeIn ? clamp01(timer) : 1 - clamp01(timer);
    }
    if (isFadeIn) co_return;
    set_changing(false);
    object().hide();
}

void SceneLoader::LoadSceneEnd(const std::string& scene) {
    if (scene == loadSceneName) end_change();
}

// A pause key pressed behind the loading screen would carry a stopped clock into the next scene.
void SceneLoader::set_changing(bool changing) { changing_ = input().presses_ignored = changing; }

void SceneLoader::end_change() {
    scenes().scene_loaded.forget(*this);
    start(Fade(false));
}

}  // namespace nw
