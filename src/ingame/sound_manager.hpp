#pragma once

#include <string_view>

#include "engine/audio/audio_source.hpp"

namespace nw {

/// The values of the stored text "sound", the music's switch.
struct SoundConstants {
    static constexpr std::string_view soundOn = "on";
    static constexpr std::string_view soundOff = "off";
};

/// Whether the stored switch has the music off.
bool music_switched_off();

/// A scene's music player, on the object "SoundManager".
class SoundManager : public Component {
public:
    static inline Held<SoundManager> instance;

    /// Icons that follow the music's switch. All are optional.
    Ref<Object> Music_Texture_ON, Music_Texture_OFF, Music_Texture_ON_Option, Music_Texture_OFF_Option;
    Ref<Object> Sfx_Texture_ON, Sfx_Texture_OFF;

    Sound MainMenu;
    List<Sound> Ingame;
    Sound Start_BGM, Start_Sound, BonusStage, GameOverResult, Dungeon, EndBoss, EndScene;
    float BGM_Vol = 0.5F;

    /// What `Stage_BGM_Check` plays.
    bool BGM_MainMenu = false, BGM_Ingame = false, BGM_Ingame01 = false, BGM_Ingame02 = false, BGM_Ingame03 = false;
    bool BGM_Ingame_Start = false, BGM_GameOver = false, BGM_Dungeon = false, BGM_EndBoss = false, BGM_EndScene = false;

    Ref<AudioSource> efxSource;    ///< Despite its name, this one plays the music.
    Ref<AudioSource> musicSource;  ///< For `PlaySingle`.

    static void describe(Schema<SoundManager>& schema);

    /// Starts the track of every flag that is set, so the last of them is heard. With none, the music goes on.
    void Stage_BGM_Check();

    void MainMenu_BGM() { start_track(MainMenu); }
    void InGame_Normal_Start_BGM();
    void InGame_Normal_BGM();
    void InGame_Normal01_BGM() { start_track(Ingame[0]); }
    void InGame_Normal02_BGM() { start_track(Ingame[1]); }
    void InGame_Normal03_BGM() { start_track(Ingame[2]); }
    void GameOverResult_BGM() { start_track(GameOverResult); }
    void Dungeon_BGM() { start_track(Dungeon); }
    void EndBoss_BGM() { start_track(EndBoss); }
    void EndScene_BGM() { start_track(EndScene); }
    void BonusStage_BGM() { start_track(BonusStage); }

    void PlayMusic(const Sound& clip) { efxSource->play_clip(clip); }
    void PlaySingle(const Sound& clip) { musicSource->play_clip(clip); }
    void BGM_Stop() { sibling<AudioSource>()->stop(); }
    /// Toggles the stored switch.
    void Mute();

private:
    void on_create() override { instance = this; }
    void on_start() override { Stage_BGM_Check(); }
    void on_update() override;

    void start_track(const Sound& clip);
};

}  // namespace nw
