#include "app/game.hpp"

#include "app/all_components.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"

namespace nw {

Game::Game(const GameOptions& options) : world_(options.seed) {
    for (const auto& folder : options.asset_folders) resources().add_root(folder);
    register_all_components(world_.registry());

    // The engine's other systems are made when something first uses them.
    world_.add_system<Store>(options.home.empty() ? "" : options.home / "settings.db");
    world_.add_system<Scenes>();
    world_.add_system<Input>();
    world_.add_system<Mixer>(options.sound);
}

Game::~Game() { world_.announce_quit(); }

void Game::launch() { scenes().load_now(scenes().name_at(0)); }

void Game::frame(float real_time, const std::function<void()>& draw) {
    if (!world_.paused()) world_.step(real_time, draw);
}

void Game::set_in_background(bool in_background) { world_.set_paused(in_background); }

}  // namespace nw
