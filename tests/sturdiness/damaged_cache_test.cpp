#include <algorithm>
#include <csignal>
#include <functional>
#include <iostream>

#include <sys/stat.h>

#include "services/catalogue.hpp"
#include "sturdiness/served_installation.hpp"

namespace nw {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using testing::HasSubstr;

constexpr auto kPatience = patience(std::chrono::seconds(60));
/// What the splash readies of the shipped catalogue's cards as it opens: three of the four big pictures, the one in
/// view and those next to come in, and the four small ones.
const std::string kShippedCardsReady = "card pictures decoded: 7, none waiting";

/// The game over a promotion cache that something has damaged, with a bucket that has nothing newer: every object
/// it asks for is missing.
class DamagedCache : public ServedInstallation {
protected:
    DamagedCache() : ServedInstallation(std::chrono::seconds(240)) {}

    fs::path cache() const { return home() / "data/Vyr"; }
    fs::path catalogue() const { return cache() / "Ver_Json.json"; }

    Process start() const {
        fs::remove(home() / "nightward.log");
        fs::remove(home() / "nightward.1.log");
        return {built_program("nightward"), {"--home", home(), "--size", "320x180", "--config", config()}};
    }

    /// False when the game ended first, or took too long.
    bool run_until_logged(Process& game, const std::string& text) const {
        const Clock::time_point give_up = Clock::now() + kPatience;
        const auto seen = [&] { return log().find(text) != std::string::npos; };
        return game.run_until([&] { return seen() || Clock::now() > give_up; }) && seen();
    }

    /// A launch that runs until the shipped cards are drawn, and whatever else is asked, and is then asked to quit.
    /// False when they never were.
    bool shows_the_shipped_cards(const std::function<bool()>& also = [] { return true; }) {
        Process game = start();
        const Clock::time_point give_up = Clock::now() + kPatience;
        const bool shown = run_until_logged(game, "scene 00_SplashScene") &&
                           run_until_logged(game, kShippedCardsReady) &&
                           game.run_until([&] { return also() || Clock::now() > give_up; }) && also();
        const Clock::time_point asked = Clock::now();
        game.send(SIGTERM);
        // Well within this however loaded the machine is; a quit that waits on a pipe never comes.
        constexpr auto kQuitTime = std::chrono::seconds(10);
        const bool running = game.run_until([&] { return Clock::now() > asked + kQuitTime; });
        const Seconds quitting = Clock::now() - asked;
        const Process::Outcome ended = game.end_with(running ? SIGKILL : 0);
        EXPECT_FALSE(running) << "the quit waits for nothing";
        EXPECT_EQ(ended.status, 0) << ended.output;
        std::cout << fmt::format("quit in {:.0f} ms\n", quitting.count() * 1000);
        return shown;
    }

    /// A first launch, which fills the cache from the shipped catalogue and records that it has.
    void fill_cache() {
        ASSERT_TRUE(shows_the_shipped_cards([&] { return exists(cache() / "CopyDirectory.json"); })) << log();
        ASSERT_EQ(FeaturedJson::parse(read_file(catalogue())).PACKAGE.size(), 8U);
    }
};

struct Damage {
    const char* name;
    std::function<void(const fs::path& file)> done;
    const char* logged;  ///< The cause, as the log tells it.
    bool stays = false;  ///< What stands in the file's place is left there.
};

void cut(const fs::path& file) { resize_file(file, file_size(file) / 2); }

class DamagedCatalogue : public DamagedCache, public testing::WithParamInterface<Damage> {};

/// The cards come back from the shipped catalogue at the launch that finds the damage, and at every later one; the
/// cache is put right unless what stands in its place is not a file, which is left alone.
TEST_P(DamagedCatalogue, TheShippedCardsComeBackAndTheQuitWaitsForNothing) {
    const Damage& damage = GetParam();
    fill_cache();
    const fs::path file = damage.name == std::string("PipeAsMarker") ? cache() / "CopyDirectory.json" : catalogue();
    damage.done(file);

    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch == 0 ? "the launch that finds the damage" : "the next");
        EXPECT_TRUE(shows_the_shipped_cards()) << log();
        if (launch == 0) {
            EXPECT_THAT(log(), HasSubstr(file.string())) << "the file is named";
            EXPECT_THAT(log(), HasSubstr(damage.logged));
        }
        if (damage.stays) {
            EXPECT_FALSE(is_regular_file(file));
        } else {
            EXPECT_EQ(FeaturedJson::parse(read_file(catalogue())).PACKAGE.size(), 8U);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , DamagedCatalogue,
    testing::Values(Damage{"CutShort", cut, "not valid JSON"},
                    Damage{"Zeroed",
                           [](const fs::path& file) { replace_file(file, std::string(file_size(file), '\0')); },
                           "not valid JSON"},
                    Damage{"Emptied", [](const fs::path& file) { resize_file(file, 0); }, "the file is empty"},
                    Damage{"Unreadable", [](const fs::path& file) { chmod(file.c_str(), 0); }, "Permission denied"},
                    Damage{"Pipe",
                           [](const fs::path& file) {
                               remove(file);
                               mkfifo(file.c_str(), 0600);
                           },
                           "it is a pipe", true},
                    Damage{"Folder",
                           [](const fs::path& file) {
                               remove(file);
                               create_directory(file);
                           },
                           "it is a folder", true},
                    Damage{"PipeAsMarker",
                           [](const fs::path& file) {
                               remove(file);
                               mkfifo(file.c_str(), 0600);
                           },
                           "it is a pipe", true}),
    [](const auto& info) { return info.param.name; });

TEST_F(DamagedCache, CutPicturesAreTakenFromTheShippedOnes) {
    fill_cache();
    std::vector<fs::path> pictures;
    for (const auto& file : fs::directory_iterator(cache() / "Image_Portrait")) pictures.push_back(file.path());
    ASSERT_EQ(pictures.size(), 8U);
    for (const fs::path& picture : pictures) cut(picture);

    EXPECT_TRUE(shows_the_shipped_cards()) << log();
    // Each picture is mended as its card first shows it: those that the splash readied are, by now.
    const auto mended = std::ranges::count_if(pictures, [](const fs::path& picture) {
        return read_file(picture) == read_file(find_assets() / "Vyr/Image_Portrait" / picture.filename());
    });
    EXPECT_GE(mended, 7);
}

TEST_F(DamagedCache, DraftsLeftByAKilledLaunchAreRemoved) {
    fill_cache();
    const std::vector<fs::path> drafts{cache() / "Ver_Json.json.0badf00d.tmp",
                                       cache() / "CopyDirectory.json.12345678.tmp",
                                       cache() / "Image_Portrait/b_deepline.png.ffffffff.tmp"};
    for (const fs::path& draft : drafts) replace_file(draft, "half of it");
    const fs::path not_a_draft = cache() / "notes.tmp";
    replace_file(not_a_draft, "someone's");

    EXPECT_TRUE(shows_the_shipped_cards()) << log();
    for (const fs::path& draft : drafts) EXPECT_FALSE(exists(draft)) << draft;
    EXPECT_TRUE(exists(not_a_draft));
}

}  // namespace
}  // namespace nw
