/*
 * Gives tests of the ward scene one shared fixture, which starts the scene through the playtest
 * script and wraps walking to, looking at and using an object by name.
 */
#pragma once

#include "ingame/game_controller.hpp"
#include "ingame/zel_data_manager.hpp"
#include "interaction/ray/raycast_manager.hpp"
#include "support/game_test.hpp"

namespace nw {

/// The shipped prefabs in `scenes/test_ward.yaml`.
class WardTest : public GameTest {
protected:
    /// In English, up to the end of the intro.
    void enter_ward(int language = 0) {
        // The language code is stored before the scene loads, so whatever reads it on starting
        // already finds it.
        play("store Wyn_CK_Lang " + std::to_string(language) + " \n scene test_ward \n wait 10.2");
    }
    void face(const std::string& name) { play("walk " + name + " \n look " + name); }
    void use() { play("tap UI_Hand \n frames 2"); }
    void use(const std::string& name) {
        face(name);
        use();
    }

    Grel_RaycastManager& ray() { return on<Grel_RaycastManager>("InteractionRay"); }
    GameController_InGame& controller() { return on<GameController_InGame>("GameManagerr"); }
    static ZelDataManager& state() { return *ZelDataManager::find(); }
};

}  // namespace nw
