/*
 * Fires a set of optional features when an object with `TargetTag` enters. `on_trigger_enter`
 * clears each feature's flag and starts it without waiting for the others, so several can run side
 * by side. The timed ones are routines, and two of them end in `LoadingScene`, which changes the
 * scene.
 */
#include "interaction/triggers/objects_trigger_setting.hpp"

#include "engine/core/schema.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera_effects.hpp"
#include "engine/render/particle_system.hpp"
#include "frontend/scene_loader.hpp"
#include "ingame/visibility.hpp"
#include "ingame/zel_data_start_scene.hpp"

namespace nw {
namespace {

constexpr float kLoadingScreenTime = 0.5F;
constexpr float kCoverTime = 3;
constexpr float kLightningTime = 0.9F;
constexpr float kAfterglowTime = 0.8F;

}  // namespace

void ObjectsTriggerSetting::describe(Schema<ObjectsTriggerSetting>& schema) {
    schema.add(MEMBERS(TargetTag, POS_Target, EffectUsed, Effect, SoundUsed, SoundUsed2, VolNum, sound, sound2,
                       SceneChageUsed, LoadingScreen, loadscene, OnlySceneLoading, ObjectShow, GameObj1, GameObj2,
                       ShowDelayTimeGO, HideDelayTimeGO, MavGameStartEndUsed, ScriptTargetObject, UI_Image,
                       Zelds_Ctrl));
    schema.add(
        MEMBERS(LoadingScene, First_Load_LoadingImage, SceneLoang_Waiting, GameStart_End_Setting, ObjectShow1_Waiting));
    // Under this name the schema gets the variant that takes a path and loads the clip, not the
    // method that takes a `Sound`.
    schema.add_as("PlaySound", &ObjectsTriggerSetting::play_sound_file);
}

void ObjectsTriggerSetting::on_start() {
    if (SceneChageUsed) First_Load_LoadingImage();
    // The cover image is hidden here only for the cut-scene ending; other uses leave it as the
    // scene has it.
    if (!MavGameStartEndUsed) return;
    Zelds_Ctrl = ZelDataStartScene::find();
    UI_Image->hide();
}

void ObjectsTriggerSetting::on_trigger_enter(Collider& other) {
    if (!other.has_tag(TargetTag)) return;
    // Returns the old value and leaves false behind, so a set flag fires on the first matching
    // entry and not on the next.
    const auto spend = [](bool& feature) { return std::exchange(feature, false); };
    if (spend(EffectUsed)) play_effect();
    if (spend(SoundUsed)) PlaySound(sound);
    if (spend(SoundUsed2)) PlaySound(sound2);
    if (spend(MavGameStartEndUsed)) GameStart_End_Setting();
    if (spend(OnlySceneLoading)) SceneLoang_Waiting();
    if (spend(ObjectShow)) ObjectShow1_Waiting();
}

// The copy starts at the target's position and then follows it as its child. Without a template
// nothing plays, though the flag is already spent.
void ObjectsTriggerSetting::play_effect() {
    if (Effect) play_copy_of(*Effect, POS_Target->position()).set_parent(POS_Target);
}

void ObjectsTriggerSetting::PlaySound(const Sound& clip) {
    AudioSource& source = *sibling<AudioSource>();
    source.play_one_shot(clip);
    source.volume = VolNum;
}

// The loading screen goes up before the load is requested, so that it covers the change.
void ObjectsTriggerSetting::LoadingScene() {
    LoadingScreen->show();
    SceneLoader::Instance().LoadScene(loadscene);
}

void ObjectsTriggerSetting::First_Load_LoadingImage() { start(show_for(LoadingScreen, kLoadingScreenTime)); }

Routine ObjectsTriggerSetting::SceneLoang_Wait() {
    UI_Image->show();
    co_await seconds(kCoverTime);
    LoadingScene();
}

Routine ObjectsTriggerSetting::GameStart_End_Setting_Wait() {
    // Looked up again because `on_start` does so only with the flag set, while the schema also
    // offers this sequence by name.
    Zelds_Ctrl = ZelDataStartScene::find();
    Zelds_Ctrl->ThrottleSpeed = 0;
    Zelds_Ctrl->LightingEffect_Start = true;
    // The cover image appears 0.9 + 0.8 = 1.7 s after the start, with the bloom going off at 0.9
    // s.
    co_await seconds(kLightningTime);
    switch_off_bloom();
    co_await seconds(kAfterglowTime);
    UI_Image->show();
    LoadingScene();
}

// Both the object and its bloom may be missing; the sequence then simply goes on.
void ObjectsTriggerSetting::switch_off_bloom() const {
    if (!ScriptTargetObject) return;
    if (const Ref<BloomEffect> bloom = ScriptTargetObject->get_in_children<BloomEffect>()) bloom->set_enabled(false);
}

// With both delays at 1, `GameObj1` is hidden at 0 s, replaces `GameObj2` at 1 s and vanishes at 2
// s. `GameObj2` is optional and stays hidden; `GameObj1` must be set.
Routine ObjectsTriggerSetting::ObjectShow1_Wait() {
    GameObj1->hide();
    co_await seconds(ShowDelayTimeGO);
    if (GameObj2) GameObj2->hide();
    GameObj1->show();
    co_await seconds(HideDelayTimeGO);
    GameObj1->hide();
}

}  // namespace nw
