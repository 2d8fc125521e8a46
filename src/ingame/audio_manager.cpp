/*
 * Plays sound effects under the player's switch and volume. On creation the manager takes both
 * from the store and installs itself as the player of interface clicks; play_effect reaches it
 * through the static instance and picks a clip by member pointer. SoundStartPlay plays a clip of
 * its own after a delay, but follows the manager's settings when there is one.
 */
#include "ingame/audio_manager.hpp"

#include "engine/core/schema.hpp"
#include "engine/ui/button.hpp"
#include "frontend/stored_values.hpp"

namespace nw {
namespace {

constexpr float kSplashVolume = 0.3F;

}  // namespace

void AudioManager::describe(Schema<AudioManager>& schema) {
    schema.add(MEMBERS(Sfx_Logo, Sfx_Buy, Sfx_Buy_Unlock, Sfx_Click, Sfx_Click_Start, Sfx_Click_Cancel,
                       Sfx_Notice_Error, Sfx_Notice_Wrong, Sfx_Counting_Heart, Sfx_Counting_Coin, Sfx_Item_Time,
                       Sfx_Item_Coin, Sfx_Item_Etc, Sfx_Result_Clear_Next, Sfx_Result_Victory, Sfx_GameOver,
                       Sfx_HeadAttack, Sfx_Type_Writer, Sfx_Talk, Sfx_Die, SplashMenu, SplashBGM, Sound, IsSound_ON,
                       VolNum));
    schema.add(MEMBERS(SoundStop, SoundPlay));
}

void AudioManager::on_create() {
    instance = this;
    // Scenes without an option panel, such as the prologue and the result, hold to the options all the same.
    if (const std::optional<bool> on = stored_effects_on()) IsSound_ON = *on;
    // Where the store yields nothing valid, the component keeps the value it already had.
    if (const std::optional<float> volume = stored_effects_volume()) VolNum = *volume;
    // The function captures nothing and looks up the instance at each click, so it can outlast
    // this manager and stays silent while there is none.
    ui::set_click_player([](const Clip& clip) {
        if (instance) instance->PlaySound(clip);
    });
}

void AudioManager::on_start() {
    // Replaces the volume taken from the store in on_create. VolNum has to change as well, since
    // PlaySound copies it to the source before each clip.
    if (SplashMenu) sibling<AudioSource>()->volume = VolNum = kSplashVolume;
}

void AudioManager::PlaySound(const Clip& clip) {
    if (!IsSound_ON) return;
    AudioSource& source = *sibling<AudioSource>();
    source.volume = VolNum;
    source.play_one_shot(clip);
}

void AudioManager::PlaySound_With_Stop(const Clip& clip) {
    // Happens even while effects are switched off; only the new clip depends on the switch.
    sibling<AudioSource>()->stop();
    PlaySound(clip);
}

// An instance must exist. A caller that may run without one tests for it first, as
// Talking_Story_Wait does.
void play_effect(AudioManager::Clip AudioManager::*effect) {
    AudioManager& manager = *AudioManager::instance;
    manager.PlaySound(manager.*effect);
}

void SoundStartPlay::describe(Schema<SoundStartPlay>& schema) {
    schema.add(MEMBERS(StartAudio, Sound, Sound_DelayTime));
}

void SoundStartPlay::PlaySound(const Asset<SoundClip>& clip) {
    // An effect like the others: silent while they are switched off, and as loud as the options make them.
    const Held<AudioManager>& effects = AudioManager::instance;
    if (effects && !effects->IsSound_ON) return;
    sibling<AudioSource>()->play_one_shot(clip, effects ? effects->VolNum : 1);
}

Routine SoundStartPlay::Sound_Wait() {
    co_await seconds(Sound_DelayTime);
    // The switch and the volume are read only after the delay, so a change made meanwhile counts.
    PlaySound(StartAudio);
}

}  // namespace nw
