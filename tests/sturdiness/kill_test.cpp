/*
 * Kills the game with SIGKILL during three kinds of work, which are buying, the first copy of the
 * seed and an update from a server, and checks what is left on disk. Each test describes its work
 * as a Stretch, and kill_during() repeats a fresh home, prepare, play, kill and inspect. Its first
 * run measures the work, and later ones wait for a random share of that time. The checks read
 * `pictures` and `arguments`, so a test that changes these also changes what expect_whole() and
 * launch() do.
 */
#include <csignal>
#include <iostream>
#include <thread>

#include "engine/core/random.hpp"
#include "engine/render/image.hpp"
#include "frontend/card_deck.hpp"
#include "services/catalogue.hpp"
#include "sturdiness/installation.hpp"
#include "support/https_server.hpp"

namespace nw {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kLaunch = "launch \n until 30 scene 00_SplashScene \n until 30 shown StartButton \n";

class Killed : public Installation {
protected:
    /// A stretch of a run, whose ends can be seen from outside the process.
    struct Stretch {
        std::function<void()> prepare;
        std::string script;
        std::function<bool()> begun, over;
        std::function<void()> inspect;  ///< Checks what the killed game has left.
    };

    /// Times the stretch once, then kills one run after another at a random moment of it. A kill that comes too late is
    /// inspected like the others, but does not count.
    void kill_during(const Stretch& stretch) {
        const int kills = repeats(2, 67);
        std::optional<Clock::duration> length;
        Random random(1);
        int runs = 0;
        for (int in_time = 0; in_time < kills && !HasFailure(); ++runs) {
            start_afresh();
            stretch.prepare();
            Process game = play(stretch.script, arguments);
            ASSERT_TRUE(game.run_until(stretch.begun)) << game.finish().output;
            if (length) {
                std::this_thread::sleep_for(*length * random.number(0, 1));
            } else {
                const Clock::time_point start = Clock::now();
                ASSERT_TRUE(game.run_until(stretch.over)) << game.finish().output;
                length = Clock::now() - start;
            }
            game.end_with(SIGKILL);
            // end_with() has waited for the game's end, so the answer can no longer change, and it
            // must be asked before inspect(), which launches the game again. Run 0 is late by
            // design, since it waits for over(). Any later run that is late cuts the length by a
            // quarter, 400 ms to 300 and then 225, so that the loop comes to kills that land in
            // time.
            if (!stretch.over()) {
                ++in_time;
            } else if (runs > 0) {
                *length = *length * 3 / 4;
            }
            stretch.inspect();
        }
        std::cout << runs << " kills, of which " << kills << " left the work unfinished\n";
    }

    void launch() {
        const Process::Outcome outcome = play(kLaunch, arguments).finish();
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.output, "");
    }

    fs::path cache() const { return home() / "data/Vyr"; }
    FeaturedJson catalogue() const { return FeaturedJson::parse(read_file(cache() / "Ver_Json.json")); }

    void expect_whole(const FeaturedJson& edition) const {
        EXPECT_EQ(to_json(catalogue()), to_json(edition));
        for (const PACKAGE& entry : edition.PACKAGE) {
            // The seed's are written anew as PNGs, so it is the pixels that must be the same.
            EXPECT_TRUE(pixels(read_file(cache() / "Image_Portrait" / entry.IMG_URL)) ==
                        pixels(pictures.at(entry.IMG_URL)))
                << entry.IMG_URL;
        }
    }

    // A file that cannot be decoded gives no pixels instead of an exception, so a half-written
    // picture shows up as a difference that names its entry.
    static std::vector<Pixel> pixels(const std::string& file) {
        try {
            return Image::decode({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}).pixels;
        } catch (const std::exception&) {
            return {};
        }
    }

    void SetUp() override {
        for (const PACKAGE& entry : seed.PACKAGE) {
            pictures[entry.IMG_URL] = read_file(find_assets() / "Vyr/Image_Portrait" / entry.IMG_URL);
        }
    }

    const FeaturedJson seed = FeaturedJson::parse(read_file(find_assets() / "Vyr/Ver_Json.json"));
    std::map<std::string, std::string> pictures;
    // Given to each game that kill_during() and launch() play. The update test fills it after its
    // first launch, which therefore runs without the server.
    std::vector<std::string> arguments;
};

TEST_F(Killed, DuringPurchasesCoinsAndGoodsAgree) {
    constexpr int kHearts = 1000;  // So many that none are given for waiting.
    constexpr int kFreeStamina = 1;
    constexpr int kHeartPrice = 50, kStaminaPrice = 1200, kPagePrice = 50;
    // Sizes in bytes of the store's write-ahead file, which stand for the beginning and the end of
    // the buying.
    constexpr std::uintmax_t kJournalBefore = 100'000, kJournalAfter = 900'000;
    std::string script = "scene 01_MenuScene \n call ShopManagerr:ShopManager.Load_ShopMenu \n";
    script += "call ShopManagerr:ShopManager.SelectMenu_Page_Open \n frames 1 \n";
    // Each round of 20 buys 19 hearts and one stamina upgrade. Pages are unlocked at the start of
    // a round, from the third on: purchase 40 comes with page 2, purchase 60 with page 3.
    for (int purchase = 0; purchase < 400; ++purchase) {
        if (const int page = purchase / 20; purchase % 20 == 0 && page > 1 && page <= kPages.size) {
            script += fmt::format("call Page{}Card:PageCheck.Unlock \n frames 1 \n", page);
        }
        script += fmt::format("call ShopManagerr:ShopManager.Btn_Coin_To_Buy_{} \n frames 1 \n",
                              purchase % 20 == 10 ? "staminaToDecrease_Num" : "Live");
    }
    // Before the game has made the file, file_size() sets the error code instead of throwing, and
    // that counts as not exceeded.
    const auto journal_exceeds = [this](std::uintmax_t size) {
        std::error_code none;
        const std::uintmax_t found = fs::file_size(home() / "settings.db-wal", none);
        return !none && found > size;
    };
    kill_during({
        .prepare = [&] { Store(settings()).set_int(kHeartKey, kHearts); },
        .script = script,
        .begun = [&] { return journal_exceeds(kJournalBefore); },
        .over = [&] { return journal_exceeds(kJournalAfter); },
        .inspect =
            [&] {
                launch();
                const Store saved(settings());
                // The price of the goods that were saved. If the first 11 purchases survive, they
                // are 10 hearts and one upgrade: 10 * 50 + 1200 = 1700, so the coins must be 1700
                // below kSavings.
                int spent = (saved.get_int(kHeartKey) - kHearts) * kHeartPrice;
                spent += (saved.get_int(kStaminaUpgradesKey) - kFreeStamina) * kStaminaPrice;
                for (int page = 2; page <= kPages.size; ++page)
                    spent += saved.get_int(kPages.key_of(page)) * page * kPagePrice;
                // With nothing bought, the comparison below would hold without proving anything.
                EXPECT_GT(spent, 0);
                EXPECT_EQ(saved.get_int(kCoinKey), kSavings - spent);
            },
    });
}

TEST_F(Killed, DuringTheFirstRunCopyTheNextLaunchFinishesIt) {
    kill_during({
        .prepare = [] {},
        .script = kLaunch,
        .begun = [&] { return exists(cache()); },
        .over = [&] { return exists(cache() / "CopyDirectory.json"); },
        .inspect =
            [&] {
                launch();
                expect_whole(seed);
                EXPECT_EQ(saved_coins(), kSavings);
            },
    });
}

TEST_F(Killed, DuringAnUpdateTheCatalogueIsTheOldOrTheNewOne) {
    launch();
    fs::copy(home() / "data", folder() / "old", fs::copy_options::recursive);

    HttpsServer server(folder() / "server.pem");
    FeaturedJson next = seed;
    ++next.VERCODE;
    for (PACKAGE& entry : next.PACKAGE) {
        const std::string picture = pictures.at(entry.IMG_URL);
        // insert() changes the entry itself, so the picture has to be looked up by its old name
        // first. "ab.png" becomes "abnext_.png" with the same bytes, and `pictures` keeps both
        // names, so expect_whole() can check either edition.
        pictures[entry.IMG_URL.insert(2, "next_")] = picture;
        server.serve("/Vyr/VyrReal/Image_Portrait/" + entry.IMG_URL, {picture});
    }
    server.serve("/Vyr/VyrReal/VyrVerCode.json", {to_json(VerCodeJson{next.VERCODE, 0})});
    server.serve(fmt::format("/Vyr/VyrReal/Ver_Json_{}.json", next.VERCODE), {to_json(next)});
    replace_file(folder() / "config.yaml", fmt::format("network: {{bucket: 'https://{}', ca_file: '{}'}}",
                                                       server.host(), (folder() / "server.pem").string()));
    arguments = {"--config", folder() / "config.yaml"};

    const auto updated = [&] { return catalogue().VERCODE == next.VERCODE; };
    kill_during({
        .prepare =
            [&] {
                fs::copy(folder() / "old", home() / "data", fs::copy_options::recursive);
                // Requests left from the run before, such as those of its closing launch, would
                // otherwise make begun() true too early.
                server.take_requests();
            },
        .script = kLaunch,
        .begun = [&] { return !server.take_requests().empty(); },
        .over = updated,
        .inspect =
            [&] {
                // The new version number may stand in the catalogue only when the pictures it
                // names are there too, so whichever edition is found must be whole before another
                // launch can mend it.
                expect_whole(updated() ? next : seed);
                launch();
                expect_whole(next);
            },
    });
}

}  // namespace
}  // namespace nw
