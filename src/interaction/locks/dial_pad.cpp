/*
 * Runs a lock's attempts. `Activate` resets the counters and opens the keys or plays the first
 * note, and each press is compared with the note at `sequenceIndex`. A complete entry fails, adds
 * a note for the next round, or wins. Winning, failing and leaving all pass through `end_attempt`,
 * whose flag turns away further presses and failures until the next `Activate`. The frame update
 * feeds a game over or a blow in as a failure.
 */
#include "interaction/locks/dial_pad.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/health_manager.hpp"
#include "ingame/zel_data_manager.hpp"
#include "interaction/locks/lock_activator.hpp"

namespace nw {
namespace {

constexpr float kPlaybackDelay = 1;
constexpr float kLowestPitch = 0.8F;
constexpr float kPitchStep = 0.05F;

// The child must have a parent. The result is used as a place in `dialButtons`, so both must be in
// the same order.
int sibling_index(const Object& child) {
    const auto& siblings = child.parent()->children();
    return static_cast<int>(std::ranges::find(siblings, &child, &std::shared_ptr<Object>::get) - siblings.begin());
}

void play_state(const Object& object, const std::string& state) {
    if (const Ref<Animator> animator = object.get<Animator>()) animator->play(state);
}

}  // namespace

void KeshDialPad::describe(Schema<KeshDialPad>& schema) {
    schema.add(
        MEMBERS(activator, dialButtons, sequence, sequenceIndex, sequenceSpeed, rounds, roundsCount, mistakesCount));
    schema.add(MEMBERS(screenText, showUserInput, fullInputBeforeCheck, winMessage, loseMessage, roundMessage,
                       deactivateDelay, dialSound, winSound, loseSound, FinalSound, SoundVolume));
    schema.add(MEMBERS(b_Final_OpenGate, b_Gameover_LockDoor, allblack, LockUI, LockUIOnly, LoadingScreen, loadscene));
    schema.add(MEMBERS(Activate, PressButton, Deactivate, AddNote, FailSequence, Load_LoadingImage,
                       Load_LoadingImage_ADD_Sound));
}

void KeshDialPad::on_start() {
    Zeld_Ctrl = ZelDataManager::find();
    GCI_Ctrl = component_on<GameController_InGame>("GameManagerr");
    Player = find("Player");
    healthManager = Player->get<Tavo_HealthManager>();
    if (!activator) Activate({});
}

void KeshDialPad::on_update() {
    // Only the change to game over counts: the field still holds the last frame's state here, and
    // is brought up to date below.
    const bool game_just_over = Zeld_Ctrl->b_GameOver && !b_Gameover_LockDoor;
    b_Gameover_LockDoor = Zeld_Ctrl->b_GameOver;
    // Reading the blow also clears it, even when the attempt is over, so it can't fail a later
    // one.
    const bool struck = std::exchange(healthManager->ScreenOneDamage, false);
    if (game_just_over || struck) FailSequence();
}

void KeshDialPad::Activate(const Ref<Object>& opener) {
    // Without an opener the pad keeps the activator it had.
    if (opener) activator = opener->get<KeshLockActivator>();
    stop_routines("PlaySequence");
    attempt_over_ = won_ = false;
    roundsCount = 1;
    mistakesCount = sequenceIndex = 0;

    // Only an empty sequence gets a first note; a set code, or notes left from a failed attempt,
    // go straight to entry.
    if (sequence.empty()) {
        AddNote();
    } else {
        set_interactable(true);
    }
    if (rounds > 1) {
        show_round();
    } else {
        show_message(roundMessage);
    }
}

void KeshDialPad::AddNote() {
    sequence.push_back(random_int(0, dialButtons.count()));
    start(PlaySequence());
}

Routine KeshDialPad::PlaySequence() {
    ui::select({});
    set_interactable(false);
    co_await seconds(kPlaybackDelay);

    show_round();
    // With three notes half a second apart, the keys come back after 1 + 3 × 0.5 = 2.5 seconds.
    for (int note = 0; note < sequence.count(); ++note) {
        sound_button(sequence[note]);
        co_await seconds(sequenceSpeed);
    }
    set_interactable(true);
}

void KeshDialPad::PressButton(const Ref<Object>& button) {
    if (attempt_over_) return;
    const int number = sibling_index(*button);
    sound_button(number);
    // The echo must come before `sequenceIndex` moves on, since it clears the screen when that is
    // 0.
    if (showUserInput) echo(*button);

    // The index is within the sequence here: a complete entry either ends the attempt or sets it
    // back to 0.
    if (number != sequence[sequenceIndex]) {
        ++mistakesCount;
        // With `fullInputBeforeCheck`, entering 1, 5, 3 for 1, 2, 3 counts one mistake at the
        // second key and fails at the third.
        if (!fullInputBeforeCheck) return FailSequence();
    }
    if (++sequenceIndex == sequence.count()) finish_entry();
}

void KeshDialPad::sound_button(int number) const {
    if (const Ref<AudioSource> source = sibling<AudioSource>()) {
        // Each button has its own pitch: button 0 sounds at 0.8, button 4 at 1.0.
        source->pitch = kLowestPitch + kPitchStep * static_cast<float>(number);
    }
    play(dialSound);
    play_state(*dialButtons[number], "ButtonPress");
}

void KeshDialPad::echo(const Object& button) const {
    const Ref<ui::Label> legend = button.get_in_children<ui::Label>();
    if (!screenText || !legend) return;
    if (sequenceIndex == 0) screenText->text.clear();
    screenText->text += legend->text;
}

void KeshDialPad::finish_entry() {
    if (mistakesCount > 0) {
        FailSequence();
    } else if (roundsCount < rounds) {
        ++roundsCount;
        // The next entry starts from the first note again, as the whole longer sequence is asked
        // for.
        sequenceIndex = 0;
        AddNote();
    } else {
        win();
    }
}

void KeshDialPad::win() {
    // Ending the attempt first means that a blow or a game over after the win can't turn it into a
    // failure.
    end_attempt();
    won_ = true;
    // In this case the activator is left to do the closing, and gets no "Win" report from here.
    if (activator && !activator->b_Animations_End_Run) {
        activator->Wait_Bomb_UI_Hide();
    } else {
        animate("Win");
        report("Win");
    }
    show_message(winMessage);
    play(winSound);
    if (b_Final_OpenGate) open_final_gate();
}

void KeshDialPad::FailSequence() {
    // Blows still arrive after the attempt has ended, and must not reset the game or report twice.
    if (attempt_over_) return;
    end_attempt();
    if (!GCI_Ctrl->GameClear_Check) GCI_Ctrl->Init_RestGameSet();
    show_message(loseMessage);
    animate("Fail");
    report("Lose");
    play(loseSound);
}

void KeshDialPad::Deactivate() {
    // A won pad is closing with its win already: leaving now would lock the door again.
    if (won_) return;
    // With the notes gone, a key pressed before the pad closes would have nothing to be compared with.
    end_attempt();
    if (rounds > 1) sequence.clear();
    sequenceIndex = 0;
    animate("Deactivate");
    report("DeactivateObject");
}

void KeshDialPad::end_attempt() {
    attempt_over_ = true;
    // The playback's last step switches the keys on, so it has to be stopped or it would undo the
    // next line.
    stop_routines("PlaySequence");
    set_interactable(false);
    ui::select({});
}

void KeshDialPad::set_interactable(bool interactable) const {
    for (const Ref<Object>& button : dialButtons) button->get<ui::Button>()->interactable = interactable;
}

void KeshDialPad::show_message(const std::string& message) const {
    if (screenText) screenText->text = message;
}

// The number shown is that of the notes, not `roundsCount`: after a failure with three notes kept,
// the pad reopens at 3 while `roundsCount` is back at 1.
void KeshDialPad::show_round() const { show_message(roundMessage + std::to_string(sequence.size())); }

void KeshDialPad::animate(const std::string& state) const { play_state(object(), state); }

void KeshDialPad::play(const Sound& sound, float volume) const {
    if (const Ref<AudioSource> source = sibling<AudioSource>()) source->play_one_shot(sound, volume);
}

void KeshDialPad::report(std::string_view operation) const {
    // The activator gets the operation by name after `deactivateDelay`, one second by default.
    if (activator) activator->call_after(operation, deactivateDelay);
}

}  // namespace nw
