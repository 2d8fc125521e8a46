#pragma once

#include <string>

#include "engine/audio/audio_source.hpp"

namespace nw {

class ZelDataStartScene;

/// A volume that stages a moment: an effect, sounds, a glimpse of something, the end of a cut-scene or of the scene.
/// Each feature has a flag, which it clears when it fires.
class ObjectsTriggerSetting : public Component {
public:
    std::string TargetTag = "TargetTag Name";

    Ref<Object> POS_Target;
    bool EffectUsed = false;
    Ref<Object> Effect;  ///< A template with a particle system.

    bool SoundUsed = false;
    bool SoundUsed2 = false;
    float VolNum = 0;
    Sound sound;
    Sound sound2;

    bool SceneChageUsed = false;  ///< Shows the loading screen for a moment as this scene starts.
    Ref<Object> LoadingScreen;
    std::string loadscene = "Level Name";
    bool OnlySceneLoading = false;

    bool ObjectShow = false;  ///< `GameObj1` appears for a while, and `GameObj2` vanishes as it does.
    Ref<Object> GameObj1;
    Ref<Object> GameObj2;
    float ShowDelayTimeGO = 1;
    float HideDelayTimeGO = 1;

    bool MavGameStartEndUsed = false;  ///< Lets the cut-scene car roll out in the lightning, then changes scene.
    Ref<Object> ScriptTargetObject;    ///< Optional: holds the camera whose bloom goes off.
    Ref<Object> UI_Image;              ///< Covers the screen before the change.
    Ref<ZelDataStartScene> Zelds_Ctrl;

    static void describe(Schema<ObjectsTriggerSetting>& schema);

    void PlaySound(const Sound& clip);
    void LoadingScene();
    void First_Load_LoadingImage();
    void SceneLoang_Waiting() { start(SceneLoang_Wait()); }
    void GameStart_End_Setting() { start(GameStart_End_Setting_Wait()); }
    void ObjectShow1_Waiting() { start(ObjectShow1_Wait()); }

private:
    void on_start() override;
    void on_trigger_enter(Collider& other) override;

    void play_effect();
    void play_sound_file(const std::string& path) { PlaySound(resources().load<SoundClip>(path)); }
    void switch_off_bloom() const;
    Routine SceneLoang_Wait();
    Routine GameStart_End_Setting_Wait();
    Routine ObjectShow1_Wait();
};

}  // namespace nw
