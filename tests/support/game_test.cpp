/*
 * Ends, restarts and feeds the game that a GameTest holds, and turns each fault still unclaimed at
 * its end into a test failure.
 */
#include "support/game_test.hpp"

#include <fstream>

#include "app/locations.hpp"
#include "engine/scene/scenes.hpp"
#include "playtest/commands.hpp"

namespace nw {

void GameTest::TearDown() {
    if (!test_) return;
    for (const std::string& fault : test_->log().unclaimed_errors()) ADD_FAILURE() << "unexpected fault: " << fault;
    test_.reset();
}

void GameTest::restart(playtest::Options options) {
    // Named with its class so that a derived TearDown() does not run in mid-test. The old game
    // must be gone before the new one opens the same home; on the constructor's call there is none
    // yet.
    GameTest::TearDown();
    if (options.game.home.empty()) options.game.home = home();
    if (options.game.asset_folders.empty()) options.game.asset_folders = {find_assets(), own_assets_.path()};
    test_ = std::make_unique<playtest::Playtest>(options);
}

void GameTest::load(const std::string& yaml) {
    playtest::ensure_state_objects();
    scenes().load_text("test", yaml);
}

void GameTest::write_asset(const std::string& path, const std::string& content) {
    const auto file = own_assets_.path() / path;
    create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

}  // namespace nw
