/*
 * Assembles the game in one world and drives it: the constructor fills the registry and adds the
 * systems, `launch` loads the first scene, and `frame` then moves it on. The store is added before
 * the platform is set up, because that step may write to it. A pause has two sources, the
 * background flag and a desktop that covers the game, and `update_pause` merges them into the
 * world's one paused state.
 */
#include "app/game.hpp"

#include "app/all_components.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/workers.hpp"
#include "engine/host/host.hpp"
#include "engine/input/input.hpp"
#include "engine/render/gl/memory.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/text/typesetter.hpp"
#include "ingame/stored_keys.hpp"
#include "localisation/language.hpp"
#include "platform/desktop/desktop.hpp"
#include "services/service_state.hpp"

namespace nw {
namespace {

/// In the menus' text tables.
constexpr int kSettingsResetRow = 131;
constexpr int kNotSavedRow = 132;

/// In the language that the player has chosen, or the first scene has stored, as the device speaks it.
void say(int row) {
    // A code outside the table, such as -1, falls back to English, so the cast only sees valid
    // values.
    const int code = stored_language_code();
    const Language language = code >= 0 && code < kLanguageCount ? static_cast<Language>(code) : Language::English;
    // The text is looked up here, as the capture is made; only the finished string goes to the UI
    // thread.
    device().run_on_ui_thread([text = Lang_Lookup("MenuTextData", row, language)] { device().show_toast(text); });
}

}  // namespace

Game::Game(const GameOptions& options) : world_(options.seed) {
    gl::share_one_heap();
    for (const auto& folder : options.asset_folders) resources().add_root(folder);
    graphics().screen_size = options.screen_size;
    register_all_components(world_.registry());

    // The engine's other systems are made when something first uses them.
    world_.add_system<Store>(options.home.empty() ? "" : options.home / "settings.db");
    world_.add_system<Scenes>();
    world_.add_system<Input>();
    world_.add_system<Mixer>(options.sound);
    set_up_platform(options);
}

void Game::set_up_platform(const GameOptions& options) {
    Config settings = Config::load(options.config_file);
    platform::Platform platform = world_.add_system<desktop::Desktop>().make_platform(settings, options.home);
    // Replacements must go in before the platform is moved into `Host`.
    if (options.adapt_platform) options.adapt_platform(platform);
    world_.add_system<Host>(std::move(settings), std::move(platform));
    world_.add_system<ServiceState>();
    // This only sets the key: turning the setting off again does not clear a stored 1 here.
    if (config().ads.removed) store().set_int(kAdsRemovedKey, 1);
}

Game::~Game() { world_.announce_quit(); }

void Game::launch() {
    workers().run(ui::warm_up_fonts);
    scenes().load_now(scenes().name_at(0));
    // Asked after the first scene has loaded, since that scene may have stored the language that
    // `say` uses.
    if (store().was_reset()) say(kSettingsResetRow);
    store().when_not_saved([] { say(kNotSavedRow); });
}

void Game::frame(float real_time, const std::function<void()>& draw) {
    if (in_background_) return;
    update_pause();
    if (!world_.paused()) {
        world_.step(real_time, draw);
    } else if (draw) {
        draw();
    }
    // Runs in paused frames too, so that whatever covers the game can go on; its turn may change
    // the answer, hence the second `update_pause`.
    system_of<desktop::Desktop>().advance(real_time);
    update_pause();
}

void Game::set_in_background(bool in_background) {
    if (in_background != in_background_) log::info("in the {}", in_background ? "background" : "foreground");
    in_background_ = in_background;
    update_pause();
}

void Game::update_pause() { world_.set_paused(in_background_ || system_of<desktop::Desktop>().covers_game()); }

}  // namespace nw
