/*
 * Counts kills to decide when the next wave is due, and plays each wave as a timed routine.
 * ask_for_wave records the wave's number and raises nextAction; stage_wave turns such a number
 * into the matching routine after a lull. The scene lists are addressed by fixed index, so their
 * order is part of the script.
 */
#include "engine/animation/animation.hpp"
#include "engine/animation/animator.hpp"
#include "extras/shooter/player_control.hpp"

namespace nw {
namespace {

constexpr int kKillsToClearWave = 6;
constexpr float kLullBeforeWave = 5;
constexpr float kOpeningBottleLife = 9;

/// Both ends are included.
void show_entries(const List<Ref<Object>>& objects, int first, int last) {
    for (int i = first; i <= last; ++i) objects[i]->show();
}

}  // namespace

void Druv_PlayerControl::ask_for_wave(int wave) {
    Kills = 0;
    ActionNum = wave;
    nextAction = true;
}

// ask_for_wave resets Kills, so each wave it opens counts from zero. One kill ends wave 1 and six
// end wave 2. Wave 3 has no successor: ActionNum stays 3, and every further six kills ask for the
// calm music again.
void Druv_PlayerControl::count_kill() {
    ++Kills;
    if (ActionNum == 0 && Kills == 1) {
        ask_for_music(kCalmMusic);
    } else if (ActionNum == 1 && Kills == 1) {
        ask_for_wave(2);
    } else if (ActionNum == 2 && Kills == kKillsToClearWave) {
        ask_for_music(kCalmMusic);
        ask_for_wave(3);
    } else if (ActionNum == 3 && Kills == kKillsToClearWave) {
        ask_for_music(kCalmMusic);
        Kills = 0;
    }
}

Routine Druv_PlayerControl::stage_wave(int wave) {
    co_await seconds(kLullBeforeWave);
    if (wave == 1) start(stage_door_wave());
    if (wave == 2) start(stage_bottle_wave());
    if (wave == 3) start(stage_last_wave());
}

Routine Druv_PlayerControl::stage_door_wave() {
    co_await seconds(2);
    ZombieGroupSelection[0]->show();
    DoorHolder->get<Animation>()->play();
}

Routine Druv_PlayerControl::stage_bottle_wave() {
    ActionBottles[1]->get<Animator>()->set_enabled(true);
    show_entries(ActionBottles, 2, ActionBottles.count() - 1);
    co_await seconds(4);
    ActionBottles[0]->show();
    ActionBottles[0]->destroy(kOpeningBottleLife);
    ask_for_music(kFightMusic);
    co_await seconds(3);
    CapBoardHolder->get<Animation>()->play();
    co_await seconds(3);
    ZombieGroupSelection[1]->show();
    co_await seconds(5);
    // Entries 2 to 6, fifteen seconds of waiting into this routine. Entry 7 and those after it
    // belong to stage_last_wave.
    show_entries(ZombieGroupSelection, 2, 6);
}

Routine Druv_PlayerControl::stage_last_wave() {
    co_await seconds(2);
    ZombieGroupSelection[7]->show();
    co_await seconds(5);
    ask_for_music(kFightMusic);
    co_await seconds(7);
    show_entries(ZombieGroupSelection, 8, ZombieGroupSelection.count() - 1);
    co_await seconds(7);
    Copter->show();
}

}  // namespace nw
