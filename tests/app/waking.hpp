#pragma once

#include "support/game_test.hpp"

namespace nw {

/// The hospital as a player wakes in it at the darkest setting, in English, with her away. The failing tube in the
/// isolation passage is held steady, so that each picture differs from the last only in what a test changes.
class WakingInTheHospital : public GameTest {
protected:
    explicit WakingInTheHospital(glm::ivec2 screen_size) { restart({.game = {.screen_size = screen_size}}); }

    /// Up to the end of the intro, when the player may move.
    void wake() {
        play(R"(
store Wyn_CK_Lang 0
store Wyn_Brightness 1
scene 03_Hospital
hide Notices
wait 10.5
hide Girl
set IsolationPassage/Lamp3:Grel_LightFlicker.enabled false
)");
    }
};

}  // namespace nw
