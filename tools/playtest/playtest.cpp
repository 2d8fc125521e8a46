/*
 * Runs scripts against the game. The constructor completes the options, builds the game on a
 * scripted device and fills the command table; `run` then feeds the lines to `run_line`, which
 * looks up the first word and hands the rest to that command. Failures travel as exceptions, and
 * each `run` they pass through puts its file and line in front, so one in an included file names
 * both places.
 */
#include "playtest/playtest.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "app/locations.hpp"
#include "engine/scene/scenes.hpp"
#include "platform/platform.hpp"
#include "playtest/commands.hpp"

namespace nw::playtest {
namespace {

namespace fs = std::filesystem;

Options completed(Options options, const fs::path& scratch) {
    auto& folders = options.game.asset_folders;
    // Has to come before the insert below: with the fixtures already in the list it would not be
    // empty, and the game's own assets would be left out.
    if (folders.empty()) folders.push_back(find_assets());
    folders.insert(folders.begin(), find_assets().parent_path() / "tests");
    if (options.game.home.empty()) options.game.home = scratch;
    return options;
}

// Commands that leave spawned objects waiting; `run_line` admits them to the world before a
// command of another name.
bool prepares_spawned(std::string_view command) { return command == "set" || command == "place" || command == "spawn"; }

}  // namespace

std::string read_script(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream || is_directory(file)) throw Failure(file.string() + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "nightward-XXXXXX";
    // `mkdtemp` writes the name it chose over the X's in place, so `pattern` is the finished path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

// Leans on the order of the members: the temporary folder exists before the options that may name
// it as home, and the device and analytics pointers before the game, whose platform hook assigns
// them.
Playtest::Playtest(const Options& options)
    : options_(completed(options, scratch_.path())), game_(on_scripted_device(options_.game)) {
    scenes().wait_for_workers = true;
    add_command("include", [this](Words& words) { include(words.text()); });
    add_setup_commands(*this);
    add_time_commands(*this);
    add_device_commands(*this);
    add_picture_commands(*this);
    add_steering_commands(*this);
    add_hand_commands(*this);
    add_checks(*this);
    add_widget_commands(*this);
    add_pad_commands(*this);
    add_monkey_commands(*this);
    add_dump_command(*this);
}

GameOptions Playtest::on_scripted_device(GameOptions options) {
    // Set on the copy only. `options_.game` keeps the caller's hook, which runs last and can
    // replace what was put in here.
    options.adapt_platform = [this](platform::Platform& platform) {
        platform.device = device_ = std::make_shared<ScriptedDevice>(platform.device->data_folder());
        platform.analytics = analytics_ = std::make_shared<RecordedAnalytics>(platform.analytics);
        if (options_.game.adapt_platform) options_.game.adapt_platform(platform);
    };
    return options;
}

void Playtest::run(const std::string& script, const std::string& name) {
    running_.push_back(fs::path(name).lexically_normal());
    std::istringstream lines(script);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            run_line(line);
        } catch (const std::exception& failure) {
            // Keeps the stack right for a caller that catches the failure and runs another script.
            running_.pop_back();
            line.erase(0, line.find_first_not_of(' '));
            throw Failure(fmt::format("{}:{}: {}: {}", name, number, line, failure.what()));
        }
    }
    running_.pop_back();
}

void Playtest::include(const fs::path& relative) {
    const fs::path file = (running_.back().parent_path() / relative).lexically_normal();
    // Only files still running count, so a script may include the same file twice in a row.
    if (std::ranges::count(running_, file) > 0) throw Failure(file.string() + " includes itself");
    run(read_script(file), file);
}

void Playtest::run_line(std::string_view line) {
    Words words(line);
    if (words.empty()) return;
    const auto command = commands_.find(words.peek());
    if (command == commands_.end()) throw Failure(fmt::format("unknown command '{}'", words.peek()));
    if (!prepares_spawned(words.text())) stage_.admit_waiting();
    command->second(words);
    words.expect_end();
}

void Playtest::expect_no_faults() const {
    const std::vector<std::string> faults = log_.unclaimed_errors();
    if (!faults.empty())
        throw Failure(fmt::format("expected no fault, found {}; the first: {}", faults.size(), faults[0]));
}

Verdict Playtest::judge(Words words) {
    const bool negated = words.accept("not");
    const auto check = checks_.find(words.peek());
    if (check == checks_.end()) throw Failure(fmt::format("unknown check '{}'", words.peek()));
    words.text();
    Verdict verdict = check->second(words);
    words.expect_end();
    // With `not`, a check that came out false holds; `found` stays as it was.
    verdict.holds = verdict.holds != negated;
    return verdict;
}

void Playtest::frame(const std::function<void()>& draw) {
    ++frames_run_;
    game_.frame(frame_time(), draw);
}

void Playtest::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

int Playtest::frames_in(float seconds) const {
    // Part of a frame counts as a whole one: at 60 fps, 0.25 s is 15 frames and 0.26 s (15.6) is
    // 16. The slack keeps a product that rounding left just above 15 from becoming 16.
    constexpr float kRoundingSlack = 1e-3F;
    return static_cast<int>(std::ceil(seconds * static_cast<float>(options_.fps) - kRoundingSlack));
}

}  // namespace nw::playtest
