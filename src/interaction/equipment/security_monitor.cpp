/*
 * Puts the player into a fixed camera's view and brings them back. `StartCam` shows the view,
 * starts the sound if one is used, and holds the player still; `EndCam` undoes this and tells the
 * controller that the view has closed. Both go through `show_view`, which keeps `b_Locker_In`, the
 * view's objects and the covered control in step.
 */
#include "interaction/equipment/security_monitor.hpp"

#include "engine/core/schema.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/player_locker_check.hpp"
#include "ingame/visibility.hpp"
#include "interaction/sounds.hpp"

namespace nw {
namespace {

/// The entry of the controller's `UI_ContrSet` that gives way to the view.
constexpr int kCoveredControl = 10;

}  // namespace

void Grel_SecurityMonitor::describe(Schema<Grel_SecurityMonitor>& schema) {
    schema.add(MEMBERS(CameraObj, handImage, FullWindowCollision, b_Sound_Used, b_LoopSound, Sfx_Sound, SoundVolume));
    schema.add(MEMBERS(hasHBob, hasPeak, StartCam, EndCam));
}

void Grel_SecurityMonitor::on_start() {
    Player = find("Player");
    GCI_Ctrl = component_on<GameController_InGame>("GameManagerr");
    PLC_Ctrl = Player->get<PlayerLockerCheck>();
    audio_source = sibling<AudioSource>();
    handImage->hide();
}

void Grel_SecurityMonitor::StartCam() {
    show_view(true);
    if (b_Sound_Used) start_sound();
    hold_still(*Player);
}

void Grel_SecurityMonitor::EndCam() {
    show_view(false);
    // Needed for a looped sound, which would otherwise play on after the view has closed.
    if (b_Sound_Used) audio_source->stop();
    GCI_Ctrl->Locker_Camera_Close();
    stop_holding_still(*Player);
}

void Grel_SecurityMonitor::show_view(bool shown) const {
    PLC_Ctrl->b_Locker_In = shown;
    set_all_active({CameraObj, handImage, FullWindowCollision}, shown);
    // Takes the opposite state, since this control and the view replace each other.
    GCI_Ctrl->UI_ContrSet[kCoveredControl]->set_active(!shown);
}

void Grel_SecurityMonitor::start_sound() const {
    if (!b_LoopSound) {
        audio_source->play_one_shot(Sfx_Sound, SoundVolume);
        return;
    }
    audio_source->stop();
    // The source is stopped and set to loop before the clip starts, so reopening the view begins
    // the sound afresh.
    audio_source->loop = true;
    play_at_volume(*audio_source, Sfx_Sound, SoundVolume);
}

}  // namespace nw
