/*
 * Plays one script from the command line and turns the outcome into an exit code. Options are
 * parsed into the playtest's settings, the script runs to its end, and faults that remain in the
 * log are then raised as a failure. Every standard exception reaches the handler of `main`, which
 * prints it and returns 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/locations.hpp"
#include "playtest/playtest.hpp"

namespace {

void play(const nw::playtest::Options& options, const std::string& file) {
    const std::string script = nw::playtest::read_script(file);
    nw::playtest::Playtest test(options);
    test.run(script, file);
    try {
        test.expect_no_faults();
    } catch (const nw::playtest::Failure& failure) {
        // Faults found after the run belong to no line, so they are given the script's last one: a
        // file with 12 line ends gives "walk.play:12: ...".
        throw nw::playtest::Failure(fmt::format("{}:{}: {}", file, std::ranges::count(script, '\n'), failure.what()));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    nw::playtest::Options options;
    std::string script;
    std::string size = "1280x720";
    std::filesystem::path assets;

    CLI::App arguments("Plays Night Ward by a script, without a window. See docs/playtest.md.");
    arguments.add_option("--home", options.game.home, "Where settings and data are kept (default: a temporary folder)");
    arguments.add_option("--seed", options.game.seed, "Seed of the random numbers");
    arguments.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(10, 1000));
    arguments.add_option("--size", size, "Screen size, WxH");
    arguments.add_option("--assets", assets, "Another assets folder");
    arguments.add_option("--config", options.game.config_file, "Settings to lay over assets/config.yaml");
    arguments.add_option("script", script, "The .play file")->required();
    // Returns from `main` by itself on bad arguments or a call for help, so nothing below runs
    // then.
    CLI11_PARSE(arguments, argc, argv);

    options.game.screen_size = nw::parse_screen_size(size);
    // Replaces the default folders only when one was given.
    if (!assets.empty()) options.game.asset_folders = {assets};
    play(options, script);
    return 0;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
