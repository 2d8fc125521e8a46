#pragma once

#include "engine/audio/audio_source.hpp"

namespace nw {

/// Plays a scene's interface and game sounds through the `AudioSource` on its object, as the options allow.
class AudioManager : public Component {
public:
    using Clip = Asset<SoundClip>;

    static inline Held<AudioManager> instance;

    Clip Sfx_Logo, Sfx_Buy, Sfx_Buy_Unlock;
    Clip Sfx_Click, Sfx_Click_Start, Sfx_Click_Cancel, Sfx_Notice_Error, Sfx_Notice_Wrong;
    Clip Sfx_Counting_Heart, Sfx_Counting_Coin, Sfx_Item_Time, Sfx_Item_Coin, Sfx_Item_Etc;
    Clip Sfx_Result_Clear_Next, Sfx_Result_Victory, Sfx_GameOver, Sfx_HeadAttack, Sfx_Type_Writer, Sfx_Talk;
    List<Clip> Sfx_Die;       ///< A death plays one of the first two.
    bool SplashMenu = false;  ///< Starts quietly, as no option panel sets the volume there.
    Clip SplashBGM, Sound;
    bool IsSound_ON = true;
    float VolNum = 0.7F;

    static void describe(Schema<AudioManager>& schema);

    /// Over whatever is playing already.
    void PlaySound(const Clip& clip);
    void PlaySound_With_Stop(const Clip& clip);
    void SoundStop() { IsSound_ON = false; }
    void SoundPlay() { IsSound_ON = true; }

private:
    void on_create() override;
    void on_start() override;
};

/// Plays one of the current scene's effects: `play_effect(&AudioManager::Sfx_Click)`.
void play_effect(AudioManager::Clip AudioManager::*effect);

/// Plays a clip on its object's `AudioSource` some time after it starts, as the effect options allow.
class SoundStartPlay : public Component {
public:
    Asset<SoundClip> StartAudio, Sound;
    float Sound_DelayTime = 0;

    static void describe(Schema<SoundStartPlay>& schema);

    void PlaySound(const Asset<SoundClip>& clip);

private:
    void on_start() override { start(Sound_Wait()); }
    Routine Sound_Wait();
};

}  // namespace nw
