#pragma once

#include "ingame/game_controller.hpp"
#include "ingame/health_manager.hpp"
#include "ingame/zel_data_manager.hpp"
#include "support/game_test.hpp"

namespace nw {

/// The shipped player and chaser in `scenes/long_hall.yaml`, under a plain HUD.
class HallTest : public GameTest {
protected:
    /// Up to the end of the intro.
    void enter_hall() { play("scene long_hall \n wait 10.2"); }
    void enter_empty_hall() {
        enter_hall();
        play("hide Chaser");
    }
    /// Up to the game-over panel.
    void die() { play("call Player:Tavo_HealthManager.DecreaseHealth 1 \n until 7 shown ResultMenu"); }

    GameController_InGame& controller() { return on<GameController_InGame>("GameManagerr"); }
    Tavo_HealthManager& life() { return on<Tavo_HealthManager>("Player"); }
    static ZelDataManager& state() { return *ZelDataManager::find(); }
};

/// The same at each frame rate that the quality option offers.
class HallAtAnyRate : public HallTest, public testing::WithParamInterface<int> {
protected:
    HallAtAnyRate() { restart({.fps = GetParam()}); }
};

}  // namespace nw
