/*
 * Plays sounds, runs animations or changes the music when something enters a volume. Two triggers
 * share `accepts`, which tests the random gate, the lock and the visitor's name but changes
 * nothing, so they set `Script_Lock` themselves. The others disarm by switching off their collider
 * or by clearing `closed`.
 */
#include "interaction/triggers/sound_triggers.hpp"

#include <array>

#include "engine/animation/animation.hpp"
#include "engine/core/schema.hpp"
#include "engine/physics/collider.hpp"
#include "ingame/sound_manager.hpp"
#include "interaction/sounds.hpp"
#include "interaction/triggers/random_gate.hpp"

namespace nw {
namespace {

// Pairs each name with the flag it stands for. The count must match the entries: a larger one
// would compile but leave null member pointers, through which `BgmCheck` would write.
constexpr std::array<std::pair<std::string_view, bool SoundManager::*>, 10> kMusicFlags{{
    {"BGM_MainMenu", &SoundManager::BGM_MainMenu},
    {"BGM_Ingame", &SoundManager::BGM_Ingame},
    {"BGM_Ingame01", &SoundManager::BGM_Ingame01},
    {"BGM_Ingame02", &SoundManager::BGM_Ingame02},
    {"BGM_Ingame03", &SoundManager::BGM_Ingame03},
    {"BGM_Ingame_Start", &SoundManager::BGM_Ingame_Start},
    {"BGM_GameOver", &SoundManager::BGM_GameOver},
    {"BGM_Dungeon", &SoundManager::BGM_Dungeon},
    {"BGM_EndBoss", &SoundManager::BGM_EndBoss},
    {"BGM_EndScene", &SoundManager::BGM_EndScene},
}};

}  // namespace

void NamedVisitorTrigger::describe(Schema<NamedVisitorTrigger>& schema) {
    schema.add(MEMBERS(b_Used_RandomPlay, b_OncePlay, Script_Lock, CollsionTarget));
}

// The lock counts only together with `b_OncePlay`; without it a locked trigger still accepts.
bool NamedVisitorTrigger::accepts(const Collider& other) const {
    return passes_random_gate(b_Used_RandomPlay) && !(b_OncePlay && Script_Lock) &&
           other.object().name() == CollsionTarget;
}

void TriggerSound_C::describe(Schema<TriggerSound_C>& schema) {
    schema.inherit<NamedVisitorTrigger>();
    schema.add(MEMBERS(Sfx_Sound, audio_source, SoundVolume, b_LoopSound, b_ExitSoundStop));
}

void TriggerSound_C::on_trigger_enter(Collider& other) {
    if (!accepts(other)) return;
    if (b_LoopSound) {
        restart_as_loop(*audio_source, Sfx_Sound, SoundVolume);
    } else {
        audio_source->play_one_shot(Sfx_Sound, SoundVolume);
    }
    if (b_OncePlay) Script_Lock = true;
}

// Looks at the name alone, so leaving stops the source even if this visit was refused by the gate
// or the lock. Without `b_ExitSoundStop` a loop plays on.
void TriggerSound_C::on_trigger_exit(Collider& other) {
    if (b_ExitSoundStop && other.object().name() == CollsionTarget) audio_source->stop();
}

void TriggerBGM_Change::describe(Schema<TriggerBGM_Change>& schema) {
    schema.inherit<NamedVisitorTrigger>();
    schema.add(MEMBERS(BGM_Name, SM_Ctrl, BgmCheck));
}

void TriggerBGM_Change::on_start() { SM_Ctrl = component_on<SoundManager>("SoundManager"); }

void TriggerBGM_Change::on_trigger_enter(Collider& other) {
    if (accepts(other)) BgmCheck();
}

// Clears every listed flag and then sets one, so that a single track is chosen when
// `Stage_BGM_Check` runs. "BGM_Dungeon" sets that flag; an unknown name falls back to
// `BGM_Ingame`. The schema offers this method too, and such a call skips `accepts`.
void TriggerBGM_Change::BgmCheck() {
    SoundManager& music = *SM_Ctrl;
    bool SoundManager::*chosen = &SoundManager::BGM_Ingame;
    for (const auto& [name, flag] : kMusicFlags) {
        music.*flag = false;
        if (name == BGM_Name) chosen = flag;
    }
    music.*chosen = true;
    music.Stage_BGM_Check();
    Script_Lock = true;
}

void TriggerAnimSound::describe(Schema<TriggerAnimSound>& schema) {
    schema.add(MEMBERS(m_Sound, b_Used_RandomPlay, b_ThisScriptDelete));
}

void TriggerAnimSound::on_trigger_enter(Collider& other) {
    if (!passes_random_gate(b_Used_RandomPlay) || other.object().name() != "Player") return;
    // Switching the collider off makes this a single event even when the component stays. A failed
    // draw returns earlier, so a later visit can still succeed.
    sibling<Collider>()->set_enabled(false);
    sibling<Animation>()->play();
    play_sound_at(m_Sound, object().position());
    // Comes last, after the animation and the sound have been started.
    if (b_ThisScriptDelete) destroy();
}

void TriggerSound::describe(Schema<TriggerSound>& schema) { schema.add(MEMBERS(m_Sound)); }

void TriggerSound::on_trigger_enter(Collider& other) {
    if (other.object().name() != "_FPSPlayer") return;
    sibling<Collider>()->set_enabled(false);
    play_sound_at(m_Sound, object().position());
}

void alt_scripts::TriggerSound::describe(Schema<TriggerSound>& schema) {
    schema.add(MEMBERS(Celldooropensound, closed));
}

void alt_scripts::TriggerSound::on_trigger_enter(Collider& /*other*/) {
    // The first entry finds true and goes on; later ones find false and return.
    if (!std::exchange(closed, false)) return;
    // Does nothing in this class; the derived `TriggerAnimSound` plays its animation here and
    // inherits the rest.
    animate();
    sibling<AudioSource>()->play_one_shot(Celldooropensound);
}

void alt_scripts::TriggerAnimSound::animate() { sibling<Animation>()->play(); }

}  // namespace nw
