#include <csignal>
#include <cstdlib>
#include <iostream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/virtual_screen.hpp"
#include "playtest/commands.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

constexpr glm::ivec2 kWindow{640, 360};
constexpr glm::ivec2 kScreen{960, 720};
constexpr float kMostlyLit = 0.5F;

/// The program that players start, in a real window, worked by a real mouse and keyboard. Its log and its pixels tell
/// what has happened. The fixture's own game, without a window, is kept in step to tell where the buttons are.
class RealWindow : public GameTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("nightward");
        game_.emplace(std::vector<std::string>{program, "--home", folder_.path(), "--size",
                                               fmt::format("{}x{}", kWindow.x, kWindow.y)},
                      folder_.path() / "terminal.txt");
        await_log("scene 00_StartScene");
        window_ = std::stol(screen_.xdotool("search --sync --onlyvisible --class nightward"));
        to_window("windowmove --sync", "0 0");
        to_window("windowfocus --sync");

        playtest::Options twin;
        twin.game.screen_size = kWindow;
        restart(twin);
        play("launch");
    }

    void TearDown() override {
        const std::string terminal = contents_of(folder_.path() / "terminal.txt");
        EXPECT_THAT(terminal, testing::Not(testing::HasSubstr("error")));
        if (HasFailure()) std::cerr << log() << terminal;
        GameTest::TearDown();
    }

    void to_window(const std::string& command, const std::string& arguments = "") const {
        screen_.xdotool(fmt::format("{} {} {}", command, window_, arguments));
    }

    /// Waits for the text in what has been logged since the last text that was awaited.
    void await_log(const std::string& text) {
        wait_for("'" + text + "' in the log", [&] {
            const bool ended = !game_->running();
            const std::size_t found = log().find(text, read_);
            if (found == std::string::npos && ended) throw std::runtime_error("the game ended before '" + text + "'");
            if (found != std::string::npos) read_ = found + text.size();
            return found != std::string::npos;
        });
    }

    /// Does something with xdotool and waits for what it must bring about.
    void act(const std::string& action, const std::string& effect) {
        screen_.xdotool(action);
        await_log(effect);
    }

    /// Rests the pointer on the button's place until the button is there, and clicks.
    void click(const std::string& button) {
        play(fmt::format("until 30 shown {}\n wait 1", button));
        const glm::ivec2 point = playtest::tap_point(object(button));
        const std::string path = object(button).path();
        play("tap " + button);
        act(fmt::format("mousemove {} {}", point.x, kWindow.y - point.y), "pointer over " + path);
        act("click 1", "click on " + path);
    }

    void await_picture(glm::ivec2 from, glm::ivec2 to) const {
        wait_for("a picture", [&] { return screen_.lit_share(from, to) > kMostlyLit; });
    }

    void go_to_the_menu() {
        await_log("scene 00_SplashScene");
        click("StartButton");
        await_log("scene 01_MenuScene");
    }

    void go_to_the_tutorial() {
        go_to_the_menu();
        click("BrightnessOk");
        click("NormalMode");
        click("NormalButton");
        await_log("scene 02_00_Tutorial");
        await_log("pointer captured");
        play("until 10 scene 02_00_Tutorial\n wait 11");
    }

    playtest::TemporaryFolder folder_;
    VirtualScreen screen_{kScreen, folder_.path()};
    std::optional<Process> game_;

private:
    std::string log() const { return contents_of(folder_.path() / "nightward.log"); }

    long window_ = 0;
    std::size_t read_ = 0;
};

TEST_F(RealWindow, MouseAndKeysGetThroughTheFirstDoorAndQuit) {
    go_to_the_tutorial();
    await_picture({0, 0}, kWindow);

    const std::string door = object("FirstDoor").path();
    act("keydown w", "aiming at " + door);
    screen_.xdotool("keyup w");
    act("mousemove_relative -- 500 0", "aiming at nothing");
    act("mousemove_relative -- -500 0", "aiming at " + door);
    act("key e", "opening " + door);
    act("keydown w", "hint FlashlightHint");  // Its place is beyond the door.
    screen_.xdotool("keyup w");

    act("keydown Tab", "pointer freed");
    act("keyup Tab", "pointer captured");
    act("key Escape", "pointer freed");
    act(fmt::format("mousemove {} {} click 1", kWindow.x / 2, kWindow.y / 2), "pointer captured");

    act("key p", "pointer freed");
    play("key P");
    click("Frame/Quit");
    EXPECT_EQ(game_->exit_code(), 0);
}

// The game reads keys by their place, and names them as the keyboard's layout labels them, from the start and whenever
// the layout changes. Under a French layout the key labelled Z walks.
TEST_F(RealWindow, NamesTheKeysByTheLayoutAsItChanges) {
    await_log("keys labelled A B C D E F G H I J K L M N O P Q R S T U V W X Y Z");
    screen_.set_layout("fr");
    await_log("keys labelled Q B C D E F G H I J K L , N O P A R S T U V Z X Y W");
    screen_.set_layout("de");
    await_log("keys labelled A B C D E F G H I J K L M N O P Q R S T U V W X Z Y");

    screen_.set_layout("fr");
    go_to_the_tutorial();
    act("keydown z", "aiming at " + object("FirstDoor").path());
    screen_.xdotool("keyup z");
}

TEST_F(RealWindow, FillsALargerWindowRestsWithoutTheFocusAndEndsOnRequest) {
    go_to_the_menu();
    EXPECT_EQ(screen_.lit_share(kWindow, kScreen), 0);
    to_window("windowsize", fmt::format("{} {}", kScreen.x, kScreen.y));
    await_picture(kWindow, kScreen);

    to_window("windowunmap");
    await_log("in the background");
    to_window("windowmap --sync");
    to_window("windowfocus");
    await_log("in the foreground");

    to_window("windowunmap");
    await_log("in the background");
    game_->send(SIGTERM);
    EXPECT_EQ(game_->exit_code(), 0);
}

}  // namespace
}  // namespace nw
