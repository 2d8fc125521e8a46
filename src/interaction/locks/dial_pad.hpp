#pragma once

#include <string>

#include "engine/audio/audio_source.hpp"

namespace nw {

namespace ui {
class Label;
}
class GameController_InGame;
class KeshLockActivator;
class Tavo_HealthManager;
class ZelDataManager;

/// A lock of buttons. Given a `sequence` and one round it asks for that code. Without one it is a memory game: it
/// plays a sequence that grows by a note each round. A blow from a ghost does no harm meanwhile, but ends the attempt.
///
/// Texts, sounds, the activator and each `Animator` are optional.
class KeshDialPad : public Component {
public:
    Ref<KeshLockActivator> activator;  ///< A pad that has none when it starts opens by itself.
    List<Ref<Object>> dialButtons;     ///< Each is that child of its parent which its place here says.
    List<int> sequence;                ///< Places in `dialButtons`.
    int sequenceIndex = 0;
    float sequenceSpeed = 0.5F;  ///< Seconds from note to note.
    int rounds = 5;
    int roundsCount = 0, mistakesCount = 0;

    Ref<ui::Label> screenText;
    bool showUserInput = false;
    bool fullInputBeforeCheck = false;  ///< A wrong press fails only once the entry is complete.
    std::string winMessage = "SUCCESS", loseMessage = "FAIL", roundMessage = "SEQUENCE ";
    float deactivateDelay = 1;
    Sound dialSound, winSound, loseSound, FinalSound;
    float SoundVolume = 1;  ///< Of `FinalSound`.

    bool b_Final_OpenGate = false;     ///< Winning ends the game, and loads `loadscene`.
    bool b_Gameover_LockDoor = false;  ///< The present game over has failed the pad already.
    Ref<Object> allblack, LockUI, LockUIOnly, LoadingScreen;
    std::string loadscene = "Level Name";

    static void describe(Schema<KeshDialPad>& schema);

    /// Begins a new attempt. The notes of earlier attempts stay until the player leaves, so a memory game that was
    /// failed asks for its last sequence again without playing it. `opener` has the activator, or is unset.
    void Activate(const Ref<Object>& opener);
    void PressButton(const Ref<Object>& button);
    /// The player walks away. A pad of more than one round forgets its notes.
    void Deactivate();
    void Load_LoadingImage() { start(Load_LoadingImage_Wait()); }
    void Load_LoadingImage_ADD_Sound();

private:
    void on_start() override;
    void on_update() override;

    void AddNote();
    Routine PlaySequence();
    void sound_button(int number) const;
    void echo(const Object& button) const;
    void finish_entry();
    void win();
    void FailSequence();
    void end_attempt();

    void set_interactable(bool interactable) const;
    void show_message(const std::string& message) const;
    void show_round() const;
    void animate(const std::string& state) const;
    void play(const Sound& sound, float volume = 1) const;
    void report(std::string_view operation) const;

    // dial_pad_exit.cpp
    void open_final_gate();
    void clear_hud() const;
    Routine Load_Ending_LoadingImage_Wait();
    Routine Load_LoadingImage_Wait();

    Ref<ZelDataManager> Zeld_Ctrl;
    Ref<GameController_InGame> GCI_Ctrl;
    Ref<Object> Player;
    Ref<Tavo_HealthManager> healthManager;
    bool attempt_over_ = false;  ///< Won, failed or left: the keys wait for the next opening.
    bool won_ = false;
};

}  // namespace nw
