/*
 * Starting a track stops the old one, sets the volume and plays the new clip on `efxSource`. The
 * on/off switch lives in the store and not in this object: `Mute` only rewrites the text, and
 * `on_update` reads it each frame and brings both sources and the icons into line.
 */
#include "ingame/sound_manager.hpp"

#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "engine/store/store.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/visibility.hpp"

namespace nw {
namespace {

constexpr std::string_view kMusicSwitchKey = "sound";

}  // namespace

// Only the exact text "off" silences the music, so any other stored value counts as on.
bool music_switched_off() { return store().get_text(kMusicSwitchKey) == SoundConstants::soundOff; }

void SoundManager::describe(Schema<SoundManager>& schema) {
    schema.add(MEMBERS(Music_Texture_ON, Music_Texture_OFF, Music_Texture_ON_Option, Music_Texture_OFF_Option,
                       Sfx_Texture_ON, Sfx_Texture_OFF, MainMenu, Ingame, Start_BGM, Start_Sound, BonusStage,
                       GameOverResult, Dungeon, EndBoss, EndScene, BGM_Vol, BGM_MainMenu, BGM_Ingame, BGM_Ingame01,
                       BGM_Ingame02, BGM_Ingame03, BGM_Ingame_Start, BGM_GameOver, BGM_Dungeon, BGM_EndBoss,
                       BGM_EndScene, efxSource, musicSource));
    schema.add(MEMBERS(Stage_BGM_Check, MainMenu_BGM, InGame_Normal_Start_BGM, InGame_Normal_BGM, InGame_Normal01_BGM,
                       InGame_Normal02_BGM, InGame_Normal03_BGM, GameOverResult_BGM, Dungeon_BGM, EndBoss_BGM,
                       EndScene_BGM, BonusStage_BGM, BGM_Stop, Mute));
}

// The order of these tests is their priority, as each start replaces the one before: with
// `BGM_Ingame` and `BGM_EndBoss` both set, the boss track remains.
void SoundManager::Stage_BGM_Check() {
    if (BGM_MainMenu) MainMenu_BGM();
    if (BGM_Ingame_Start) InGame_Normal_Start_BGM();
    if (BGM_Ingame) InGame_Normal_BGM();
    if (BGM_Ingame01) InGame_Normal01_BGM();
    if (BGM_Ingame02) InGame_Normal02_BGM();
    if (BGM_Ingame03) InGame_Normal03_BGM();
    if (BGM_GameOver) GameOverResult_BGM();
    if (BGM_Dungeon) Dungeon_BGM();
    if (BGM_EndBoss) EndBoss_BGM();
    if (BGM_EndScene) EndScene_BGM();
}

void SoundManager::InGame_Normal_Start_BGM() {
    start_track(Start_BGM);
    // Goes through the `AudioManager` and not `start_track`, which would stop the music just
    // begun.
    AudioManager::instance->PlaySound(Start_Sound);
}

void SoundManager::InGame_Normal_BGM() { start_track(random_of(Ingame)); }

// The volume is applied here, so a change to `BGM_Vol` is heard from the next track on.
void SoundManager::start_track(const Sound& clip) {
    BGM_Stop();
    efxSource->volume = BGM_Vol;
    PlayMusic(clip);
}

void SoundManager::Mute() {
    store().set_text(kMusicSwitchKey,
                     std::string(music_switched_off() ? SoundConstants::soundOn : SoundConstants::soundOff));
}

void SoundManager::on_update() {
    const bool muted = music_switched_off();
    // Muting leaves the track itself alone, so switching back on needs no restart.
    musicSource->mute = efxSource->mute = muted;
    set_optional_active({Music_Texture_ON, Music_Texture_ON_Option, Sfx_Texture_ON}, !muted);
    set_optional_active({Music_Texture_OFF, Music_Texture_OFF_Option, Sfx_Texture_OFF}, muted);
}

}  // namespace nw
