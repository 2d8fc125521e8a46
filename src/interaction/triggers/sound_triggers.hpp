#pragma once

#include <string>

#include "engine/audio/audio_source.hpp"

namespace nw {

class SoundManager;

/// A volume that answers the object of one name: every time, rarely, or once.
class NamedVisitorTrigger : public Component {
public:
    bool b_Used_RandomPlay = false;
    bool b_OncePlay = false;
    bool Script_Lock = false;  ///< It has fired, which with `b_OncePlay` is the end of it.
    std::string CollsionTarget = "Player";

    static void describe(Schema<NamedVisitorTrigger>& schema);

protected:
    bool accepts(const Collider& other) const;
};

class TriggerSound_C : public NamedVisitorTrigger {
public:
    Sound Sfx_Sound;
    Ref<AudioSource> audio_source;
    float SoundVolume = 1;
    bool b_LoopSound = false;
    bool b_ExitSoundStop = false;

    static void describe(Schema<TriggerSound_C>& schema);

private:
    void on_start() override { audio_source = sibling<AudioSource>(); }
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
};

/// Switches the scene's music.
class TriggerBGM_Change : public NamedVisitorTrigger {
public:
    std::string BGM_Name = "BGM_Ingame";  ///< One of the music player's flags; any other name means this one.
    Ref<SoundManager> SM_Ctrl;

    static void describe(Schema<TriggerBGM_Change>& schema);

    void BgmCheck();

private:
    void on_start() override;
    void on_trigger_enter(Collider& other) override;
};

/// Plays its own animation and a sound for "Player", once.
class TriggerAnimSound : public Component {
public:
    Sound m_Sound;
    bool b_Used_RandomPlay = false;
    bool b_ThisScriptDelete = true;

    static void describe(Schema<TriggerAnimSound>& schema);

private:
    void on_trigger_enter(Collider& other) override;
};

/// Plays a sound for "_FPSPlayer", once.
class TriggerSound : public Component {
public:
    Sound m_Sound;

    static void describe(Schema<TriggerSound>& schema);

private:
    void on_trigger_enter(Collider& other) override;
};

/// Two more of the same names, which answer anything that enters, once. Scenes write `alt_scripts::TriggerSound`.
namespace alt_scripts {

class TriggerSound : public Component {
public:
    Sound Celldooropensound;
    bool closed = true;  ///< Still armed.

    static void describe(Schema<TriggerSound>& schema);

private:
    void on_trigger_enter(Collider& other) override;
    virtual void animate() {}
};

class TriggerAnimSound : public TriggerSound {
    void animate() override;
};

}  // namespace alt_scripts
}  // namespace nw
