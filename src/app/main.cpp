/*
 * Reads the command line, opens the log, builds the game and its window, and runs the frame loop
 * until the window or the world asks to quit. `main` parses and turns exceptions into exit code 1,
 * `run` creates things in the order in which they need each other, and `play` loops. Each turn of
 * the loop polls events, passes the background state and window size on, runs a frame and waits
 * for the limiter.
 */
#include <chrono>

#include <CLI/CLI.hpp>

#include "app/game.hpp"
#include "app/locations.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/input/window_events.hpp"
#include "engine/render/display.hpp"
#include "engine/render/frame_limiter.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/pointer.hpp"

namespace nw {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a game in the background sleeps before it looks whether it should end.
constexpr float kBackgroundNap = 0.25F;

void open_log(const std::filesystem::path& folder) {
    // A home that cannot be written is reported once, by the store.
    std::error_code unwritable;
    create_directories(folder, unwritable);
    log::copy_to_file(folder / "nightward.log");
}

void play(Game& game, Display& display) {
    WindowEvents events(input());
    FrameLimiter limiter;
    const auto draw = [&] {
        display.draw();
        display.window().swap();
        if (game_time().frame == 1) log::info("first picture");
    };
    for (Clock::time_point last = Clock::now(); !events.quit_requested() && !world().quit_requested();) {
        // The nap depends on the state before this poll; the state that the poll finds reaches the
        // game on the next line.
        events.poll(display.window().size(), events.in_background() ? kBackgroundNap : 0);
        game.set_in_background(events.in_background());
        if (events.take_fullscreen_toggle()) display.window().set_fullscreen(!display.window().fullscreen());
        graphics().screen_size = display.window().size();

        const Clock::time_point now = Clock::now();
        // The exchange stores this turn's start and yields the last one: turns at 1.00 s and 1.25
        // s give 0.25 s. `last` moves on in the background too, so coming back does not hand the
        // game the whole absence as one step.
        game.frame(std::chrono::duration<float>(now - std::exchange(last, now)).count(), draw);
        if (events.take_exposed() && events.in_background()) {
            ui::lay_out();  // No frame runs to do it, and the window may have been resized.
            draw();
        }
        limiter.wait(quality().target_frame_rate);
    }
}

void run(GameOptions options, bool fullscreen) {
    // Noted before the default is filled in: the log goes into a home that the player named, but
    // otherwise into a folder of its own.
    const bool own_home = !options.home.empty();
    if (!own_home) options.home = default_home();
    std::error_code unwritable;
    create_directories(options.home, unwritable);
    open_log(own_home ? options.home : default_log_folder());

    options.asset_folders = {find_assets()};
    options.sound = SoundOutput::Device;
    options.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    Game game(options);
    Display display({.size = options.screen_size, .fullscreen = fullscreen});
    // The window may not get the size that was asked for, above all in full screen, so its real
    // size is read back.
    graphics().screen_size = display.window().size();
    // Set before `launch`, so that it is in place when the first scene loads. It holds a plain
    // pointer to `display`, which lives until `run` returns.
    scenes().prepare = std::bind_front(&Display::prepare, &display);
    game.launch();
    play(game, display);
}

}  // namespace
}  // namespace nw

int main(int argc, char** argv) try {
    nw::GameOptions options;
    std::string size = "1280x720";
    bool fullscreen = false;

    CLI::App arguments("Night Ward: find five clues and get out of the hospital before she finds you.");
    arguments.set_version_flag("--version", "Night Ward " NIGHTWARD_VERSION);
    arguments.add_option("--home", options.home, "Keep settings, data and the log in this folder")->type_name("DIR");
    arguments.add_option("--config", options.config_file, "Settings to lay over assets/config.yaml")->type_name("FILE");
    arguments.add_option("--size", size, "The window's size (default 1280x720)")->type_name("WxH");
    arguments.add_flag("--fullscreen", fullscreen, "Fill the screen (F11 switches)");
    // The macro itself returns from `main` on a parse error, and also for --help and --version.
    CLI11_PARSE(arguments, argc, argv);

    // Parsed before `run`, so a bad size ends the program before any folder or log is made.
    options.screen_size = nw::parse_screen_size(size);
    nw::run(options, fullscreen);
    return 0;
} catch (const nw::ReportedFault&) {
    return 1;
} catch (const std::exception& failure) {
    // Through the log, which is open unless the arguments were wrong, and which escapes what a damaged config file put
    // into the message.
    nw::log::error("{}", failure.what());
    return 1;
}
