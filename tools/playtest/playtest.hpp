#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "engine/core/log.hpp"
#include "playtest/scripted_device.hpp"
#include "playtest/stage.hpp"
#include "playtest/words.hpp"

namespace nw {
class Display;
struct Image;
}  // namespace nw

namespace nw::playtest {

struct Options {
    /// Without asset folders: the game's own, and the fixtures in `tests/`. Without a home: a fresh temporary one.
    GameOptions game;
    int fps = 60;
};

/// A folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Throws a `Failure` when the file cannot be read.
std::string read_script(const std::filesystem::path& file);

struct Verdict {
    bool holds;
    std::string found;  ///< What is the case, for the message when that is not what was expected.
};

/// The game without a window, stepped at a fixed frame time by the commands of docs/playtest.md.
class Playtest {
public:
    /// Both take the words after their own name.
    using Command = std::function<void(Words&)>;
    using Check = std::function<Verdict(Words&)>;

    explicit Playtest(const Options& options = {});

    void add_command(const std::string& name, Command command) { commands_[name] = std::move(command); }
    void add_check(const std::string& name, Check check) { checks_[name] = std::move(check); }

    /// Runs the lines. Throws a `Failure` that begins with `name` and the number of the line that did not hold.
    void run(const std::string& script, const std::string& name);
    /// Throws when a fault was logged that no `expect logged` has claimed.
    void expect_no_faults() const;
    /// The check that the words spell out, `not` included.
    Verdict judge(Words words);

    /// While it is set, it runs in place of every frame that a command would run without drawing.
    std::function<void()> frame_runner;

    void frame() { frame_runner ? frame_runner() : frame({}); }
    void frame(const std::function<void()>& draw);
    int frames_run() const { return frames_run_; }
    void frames(int count);
    void wait(float seconds) { frames(frames_in(seconds)); }
    float frame_time() const { return 1.0F / static_cast<float>(options_.fps); }
    int frames_in(float seconds) const;

    /// Opened at its first use: most scripts draw nothing.
    Display& display();
    /// Runs a frame and draws it.
    Image picture();

    const Options& options() const { return options_; }
    Game& game() { return game_; }
    Stage& stage() { return stage_; }
    log::Recorder& log() { return log_; }
    ScriptedDevice& device() { return *device_; }
    RecordedAnalytics& analytics() { return *analytics_; }

private:
    GameOptions on_scripted_device(GameOptions options);
    void run_line(std::string_view line);
    void include(const std::filesystem::path& relative);

    TemporaryFolder scratch_;
    Options options_;
    log::Recorder log_;
    std::shared_ptr<ScriptedDevice> device_;
    std::shared_ptr<RecordedAnalytics> analytics_;
    Game game_;
    std::shared_ptr<Display> display_;
    Stage stage_;
    std::map<std::string, Command> commands_;
    std::map<std::string, Check> checks_;
    std::vector<std::filesystem::path> running_;  ///< The script, then each file that the one before has included.
    int frames_run_ = 0;
};

}  // namespace nw::playtest
