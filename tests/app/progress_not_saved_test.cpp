/*
 * Checks that a player whose progress cannot be saved gets one toast in the language of the
 * device, and that a notice is logged. The fixture launches the game on a home folder that
 * outlasts each restart within a test. Failure comes either from a file size limit of zero around
 * some frames, or from a second holder of the store that is there before launch.
 */
#include <csignal>
#include <functional>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/store/store.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProgressNotSaved : public GameTest {
protected:
    void launch_in(const std::string& language) {
        restart({.game = {.home = own_home_.path()}});
        play("device language " + language + "\n launch \n frames 2");
    }

    /// While it runs, no file can be written at all, not even in the room that the store keeps.
    static void with_a_full_disk(const std::function<void()>& run) {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Lowering the soft limit alone lets an unprivileged process raise it again afterwards.
        const rlimit full{0, usual.rlim_max};
        // By default this signal ends a process that writes past the limit. When it is ignored,
        // the write fails with an error, which the game can then report.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        run();
        setrlimit(RLIMIT_FSIZE, &usual);
    }

    playtest::TemporaryFolder own_home_;
};

TEST_F(ProgressNotSaved, ThePlayerIsToldOnceInTheirLanguageWhenASaveFails) {
    const struct {
        std::string language;
        std::string told;
    } cases[] = {
        {"English", "Your progress cannot be saved right now."},
        {"Arabic", "لا يمكن حفظ تقدّمك الآن."},
        {"Japanese", "現在、進行状況を保存できません。"},
    };
    for (const auto& [language, told] : cases) {
        SCOPED_TRACE(language);
        launch_in(language);
        EXPECT_THAT(playtest().device().toasts, IsEmpty());
        // Two changes, each with a frame of its own, give saving two chances to fail, yet one
        // toast is expected.
        with_a_full_disk([&] { play("store Wyn_Coin 1 \n frames 1 \n store Wyn_Coin 2 \n frames 1"); });
        EXPECT_THAT(playtest().device().toasts, ElementsAre(told));
        EXPECT_TRUE(logged(log::Level::Notice, "Progress could not be saved"));
        play("store Wyn_Coin 3 \n frames 2");
        EXPECT_THAT(playtest().device().toasts, ElementsAre(told)) << "saved again, and nothing more is said";
    }
    // A new launch on the same home must find the 3 that was stored after the limit was lifted.
    launch_in("English");
    play("expect stored Wyn_Coin 3");
}

TEST_F(ProgressNotSaved, AStoreThatCannotBeOpenedIsToldAtLaunch) {
    // Opened before the launch and held to the end of the test, so that the game finds its store
    // in use.
    const Store first_copy(own_home_.path() / "settings.db");
    launch_in("German");
    EXPECT_THAT(playtest().device().toasts, ElementsAre("Dein Fortschritt kann gerade nicht gespeichert werden."));
    EXPECT_TRUE(logged(log::Level::Notice, "another copy of the game is using it"));
    play("store Wyn_Coin 5 \n frames 2");
    EXPECT_EQ(playtest().device().toasts.size(), 1U);
}

}  // namespace
}  // namespace nw
