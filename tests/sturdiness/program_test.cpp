/*
 * Runs the built programs as separate processes and checks their exit status, their output and the
 * coins left in the store. Some tests start the game itself through start() and watch its log,
 * while others play a script that ends by itself. The tests for a full disk and a read-only home
 * share expect_play_from_memory(), which demands one message and an untouched store. Tests that
 * take permissions away must give them back before saved_coins() reads the store.
 */
#include <csignal>

#include "sturdiness/installation.hpp"

namespace nw {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

MATCHER(IsOneLine, "") { return std::ranges::count(arg, '\n') == 1; }

const std::string kBuyHearts = "call ShopManagerr:ShopManager.Btn_Coin_To_Buy_Live \n frames 2 \n";

class Program : public Installation {
protected:
    // The braces build the Process in the caller's place, which matters because it can be neither
    // copied nor moved.
    Process start(const fs::path& program = built_program("nightward")) const {
        return {program, {"--home", home(), "--size", "320x180"}};
    }

    // Polled from the moment the process starts, so a log that does not exist yet means "not
    // reached" and is no error.
    bool has_reached(const std::string& scene) const {
        const fs::path log = home() / "nightward.log";
        return exists(log) && read_file(log).find("scene " + scene) != std::string::npos;
    }

    // Changes the owner's write bit alone, on the home and on everything in it: without the bit on
    // the folder, no new file can be made there either. This binds the game even under root,
    // because Process drops the capabilities that override permissions.
    void set_writable(bool writable) const {
        const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
        permissions(home(), fs::perms::owner_write, change);
        for (const auto& file : fs::recursive_directory_iterator(home()))
            permissions(file, fs::perms::owner_write, change);
    }

    /// The player finds the savings and can spend them, hears once that nothing is saved and why, and loses nothing.
    void expect_play_from_memory(const Process::Conditions& conditions, const std::string& why) const {
        const std::string script = kToTheMenu + fmt::format("expect stored Wyn_Coin {} \n", kSavings) + kBuyHearts +
                                   fmt::format("expect not stored Wyn_Coin {}", kSavings);
        const Process::Outcome outcome = play(script, {}, conditions).finish();
        // Comes before the checks, as saved_coins() needs the home in order again. After the
        // full-disk run no permission is missing, so this adds nothing.
        set_writable(true);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.output, AllOf(IsOneLine(), HasSubstr("not be saved"), HasSubstr(why)));
        EXPECT_EQ(saved_coins(), kSavings);
    }
};

TEST_F(Program, AnswersItsOptions) {
    const struct {
        std::vector<std::string> arguments;
        bool succeeds;
        std::string says;
    } cases[]{
        {{"--help"}, true, "--fullscreen"},
        {{"--version"}, true, "Night Ward 1."},
        {{"--dance"}, false, "--dance"},
        {{"--size", "big"}, false, "'big' is not a size"},
        {{"--home", home(), "--config", "nowhere.yaml"}, false, "nowhere.yaml"},
    };
    for (const auto& [arguments, succeeds, says] : cases) {
        const Process::Outcome outcome = Process(built_program("nightward"), arguments).finish();
        // A negative status means that a signal ended the program. Without this line a crash, such
        // as -11 for SIGSEGV, would pass below as a refusal of the option.
        EXPECT_GE(outcome.status, 0) << says;
        EXPECT_EQ(outcome.status == 0, succeeds) << says;
        EXPECT_THAT(outcome.output, HasSubstr(says));
    }
}

TEST_F(Program, StartsFromAnyFolderAndSavesOnSigterm) {
    remove_all(home());
    Process game = start();
    ASSERT_TRUE(game.run_until([&] { return has_reached("00_StartScene"); })) << game.finish().output;
    const Process::Outcome outcome = game.end_with(SIGTERM);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output, "");
    // Whatever had been saved only in the write-ahead file is lost here, so the coins can be found
    // only if closing moved them into settings.db.
    fs::remove(home() / "settings.db-wal");
    EXPECT_EQ(saved_coins(), 10) << "the store was closed in good order, with everything in its file";
}

TEST_F(Program, ABrokenFirstSceneEndsItWithOneMessage) {
    replace_file(link_assets() / "scenes/00_StartScene.yaml", "Logo: {}\nIntro: {IntroScnee: {}}\n");
    fs::copy(built_program("nightward"), folder());
    const Process::Outcome outcome = start(folder() / "nightward").finish();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, AllOf(IsOneLine(), HasSubstr("00_StartScene.yaml:2"), HasSubstr("IntroScnee")));
    EXPECT_EQ(saved_coins(), kSavings);
}

// The limit on file size makes writes to files fail but does not touch the pipe, so the game's
// message still arrives.
TEST_F(Program, PlaysOnWithAFullDisk) { expect_play_from_memory({.disk_full = true}, "cannot be written"); }

TEST_F(Program, OnASmallHomeTheRunsCoinsAreSavedBeforeThePictures) {
    // The first launch's pictures would fill a home of 200 KiB. It is mounted for the two launches alone.
    remove_all(home());
    create_directories(home());
    // A new home starts with 10 coins, so 110 shows that the 100 from the advertisement were
    // added.
    const std::string first = kToTheMenu + R"(
        tap BrightnessOk
        wait 0.3
        tap Btn_Free_Coin
        frames 2
        ad watch
        wait 4
        expect stored Wyn_Coin 110
    )";
    replace_file(folder() / "first.play", first);
    replace_file(folder() / "next.play", "launch \n expect stored Wyn_Coin 110");
    // After `-c`, the shell takes the next argument as $0, here the home, then the program as $1
    // and the two scripts as $2 and $3. Both launches share one shell because the mount vanishes
    // with its namespace, and the second runs only if the first succeeds.
    const std::string both = R"(mount -t tmpfs -o size=200k tmpfs "$0" || exit 2
                                "$1" --home "$0" "$2" && "$1" --home "$0" "$3")";
    const Process::Outcome outcome =
        Process("/usr/bin/unshare", {"--mount", "--map-root-user", "/bin/sh", "-c", both, home(),
                                     built_program("playtest"), folder() / "first.play", folder() / "next.play"})
            .finish();
    // Only a refusal by unshare itself skips the test. If the mount fails afterwards, the shell
    // exits with 2 and the test fails.
    if (outcome.output.starts_with("unshare: ")) GTEST_SKIP() << "no mount of its own: " << outcome.output;
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, Not(HasSubstr("not be saved")));
}

TEST_F(Program, PlaysOnInAReadOnlyHome) {
    set_writable(false);
    expect_play_from_memory({}, "settings.db is read-only");
}

TEST_F(Program, AStoreThatCannotBeReadIsSaidSoAndLeftAlone) {
    permissions(settings(), fs::perms::none);
    const Process::Outcome outcome = play(kToTheMenu + "store Wyn_Coin 5 \n frames 2").finish();
    permissions(settings(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, AllOf(IsOneLine(), HasSubstr("settings.db cannot be read (Permission denied)")));
    // The 5 coins that the script stored must not have reached the file.
    EXPECT_EQ(saved_coins(), kSavings);
}

TEST_F(Program, AConfigErrorIsLoggedAndShowsNoControlByte) {
    replace_file(folder() / "binary.yaml", "ads:\n  removed: \x1b[31mtrue\a\n");
    const Process::Outcome outcome =
        Process(built_program("nightward"), {"--home", home(), "--config", folder() / "binary.yaml"}).finish();
    // In this raw string \x1b is four visible characters, whereas the last matcher below looks for
    // the real escape byte.
    const std::string said = R"(binary.yaml:2: expected true or false, found '\x1b[31mtrue\x07')";
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, AllOf(IsOneLine(), HasSubstr(said), Not(HasSubstr("\x1b"))));
    EXPECT_THAT(read_file(home() / "nightward.log"), HasSubstr("[error] " + folder().string() + "/" + said));
}

TEST_F(Program, ASecondCopyOnTheSameHomeSaysSoAndLeavesTheWalletAlone) {
    Process first = start();
    // The second copy may start only when the first is well under way, or it could be the one to
    // get the store.
    ASSERT_TRUE(first.run_until([&] { return has_reached("00_StartScene"); })) << first.finish().output;
    const Process::Outcome second = play(kToTheMenu + "store Wyn_Coin 500 \n" + kBuyHearts).finish();
    EXPECT_EQ(second.status, 0);
    EXPECT_THAT(second.output, AllOf(IsOneLine(), HasSubstr("another copy of the game")));
    EXPECT_EQ(first.end_with(SIGTERM).status, 0);
    EXPECT_EQ(saved_coins(), kSavings);
}

}  // namespace
}  // namespace nw
