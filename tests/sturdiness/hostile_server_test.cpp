#include <array>
#include <csignal>
#include <iostream>
#include <regex>
#include <sstream>

#include "engine/render/image.hpp"
#include "services/card_image.hpp"
#include "services/catalogue.hpp"
#include "services/fb_app.hpp"
#include "sturdiness/served_installation.hpp"
#include "support/hostile_pictures.hpp"
#include "support/https_server.hpp"
#include "support/patience.hpp"

namespace nw {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using testing::HasSubstr;
using testing::Not;

const std::string kRoot = "/Vyr/VyrReal/";
constexpr auto kPatience = patience(std::chrono::seconds(60));
/// How much more than the shipped catalogue a hostile list, and sixteen of the largest pictures, may cost. The address
/// checker keeps freed blocks in its quarantine, so there every list parsed and picture decoded and let go still counts
/// for a while.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kListAllowance = 150;
constexpr double kHugePicturesAllowance = 150;
constexpr double kPaddedPicturesAllowance = 300;  // sixteen files of 15 MiB read and let go
constexpr double kQuickQuit = 4;
#else
constexpr double kListAllowance = 100;
constexpr double kHugePicturesAllowance = 60;
constexpr double kPaddedPicturesAllowance = 100;
/// Seconds from the system's asking to the game's end.
constexpr double kQuickQuit = 2;
#endif

/// The game against a bucket and a ranking host that wish it harm: downloads that hang, pictures far too large,
/// answers that would write lines of their own into the log. The server listens on loopback only and stops by itself.
class HostileServer : public ServedInstallation {
protected:
    HostileServer() : ServedInstallation(std::chrono::seconds(90)) {}

    void publish(const std::string& object, HttpsServer::Reply reply) {
        server.serve(kRoot + object, std::move(reply));
    }

    /// A newer catalogue: the seed's entries, and after them cards with these pictures.
    FeaturedJson publish_catalogue(const std::vector<std::string>& pictures, const HttpsServer::Reply& picture) {
        FeaturedJson next = seed;
        ++next.VERCODE;
        for (const std::string& name : pictures) {
            next.PACKAGE.push_back({.IMG_URL = name});
            publish("Image_Portrait/" + name, picture);
        }
        publish("VyrVerCode.json", {to_json(VerCodeJson{next.VERCODE, 0})});
        publish(fmt::format("Ver_Json_{}.json", next.VERCODE), {to_json(next)});
        return next;
    }

    /// What a launch that had saved the catalogue and fetched its pictures would have left in the cache.
    void cache(const FeaturedJson& catalogue, const std::string& picture) const {
        replace_file(home() / "data/Vyr/Ver_Json.json", to_json(catalogue));
        for (const PACKAGE& entry : catalogue.PACKAGE) {
            const fs::path file = home() / "data/Vyr/Image_Portrait" / entry.IMG_URL;
            if (!exists(file)) replace_file(file, picture);
        }
    }

    /// Starts the game, and notes what the log held then, so that a wait sees only what this launch logs.
    Process start() {
        logged_before_ = all_logged();
        return {built_program("nightward"), {"--home", home(), "--size", "320x180", "--config", config()}};
    }

    static int times_in(const std::string& written, const std::string& text) {
        int times = 0;
        for (auto at = written.find(text); at != std::string::npos; at = written.find(text, at + 1)) ++times;
        return times;
    }
    int times_logged(const std::string& text) const { return times_in(log(), text); }
    /// The log and the older file that it rotates into.
    std::string all_logged() const {
        std::string written;
        for (const fs::path& file : {home() / "nightward.1.log", home() / "nightward.log"})
            written += exists(file) ? read_file(file) : "";
        return written;
    }
    /// How many times the latest launch has logged the text so far.
    int times_logged_in_launch(const std::string& text) const {
        return times_in(all_logged(), text) - times_in(logged_before_, text);
    }

    /// The time stamp of the first line that holds the text, in seconds of its day.
    std::optional<double> logged_at(const std::string& text) const {
        std::istringstream lines(log());
        for (std::string line; std::getline(lines, line);) {
            int hours = 0, minutes = 0;
            double seconds = 0;
            if (line.find(text) == std::string::npos) continue;
            if (std::sscanf(line.c_str(), "[%*d-%*d-%*d %d:%d:%lf]", &hours, &minutes, &seconds) != 3) return {};
            return hours * 3600.0 + minutes * 60.0 + seconds;
        }
        return {};
    }

    enum class Seen { Each, Any };
    /// Until the latest launch has logged each of the texts, or one of them. False when the game ended or took too
    /// long.
    bool run_until_logged(Process& game, const std::vector<std::string>& texts, Seen seen = Seen::Each) const {
        const auto logged = [&](const std::string& text) { return times_logged_in_launch(text) > 0; };
        const auto done = [&] {
            return seen == Seen::Each ? std::ranges::all_of(texts, logged) : std::ranges::any_of(texts, logged);
        };
        const Clock::time_point give_up = Clock::now() + kPatience;
        return game.run_until([&] { return done() || Clock::now() > give_up; }) && done();
    }

    /// The seed's catalogue, newer, with these entries before its own, written as a server may write it.
    void publish_raw_catalogue(const std::string& entries) {
        const int version = seed.VERCODE + 1;
        std::string text = to_json(seed);
        const std::string packages = "\"PACKAGE\":[";
        text.insert(text.find(packages) + packages.size(), entries + ",");
        const std::string old_version = fmt::format("\"VERCODE\":{}", seed.VERCODE);
        text.replace(text.find(old_version), old_version.size(), fmt::format("\"VERCODE\":{}", version));
        publish("VyrVerCode.json", {to_json(VerCodeJson{version, 0})});
        EXPECT_LE(text.size(), kMostCatalogue) << "a download takes no more";
        publish(fmt::format("Ver_Json_{}.json", version), {text});
        catalogue_size = text.size();
    }

    /// So many new big cards, each with its own 960x540 picture, named at such length that they fill the room that a
    /// catalogue has.
    void publish_new_cards(int count) {
        Image picture(960, 540);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) picture.at(x, y) = {static_cast<std::uint8_t>(x), 40, 90, 255};
        }
        const std::string bytes = picture.png();
        std::string entries;
        const auto entry = [](int i, std::size_t padding) {
            return fmt::format(R"({{"NAME":"{}","IMG_URL":"b_new_{:04}.png"}},)", std::string(padding, 'x'), i);
        };
        const std::size_t padding = room_for_entries() / count - entry(0, 0).size();
        for (int i = 0; i < count; ++i) {
            entries += entry(i, padding);
            publish(fmt::format("Image_Portrait/b_new_{:04}.png", i), {bytes});
        }
        entries.pop_back();
        publish_raw_catalogue(entries);
    }

    static constexpr int kCards = static_cast<int>(FBApp::kMostCards);  ///< Of each kind, at most.
    static constexpr std::size_t kMostCatalogue = 1 << 20;
    /// What a catalogue may hold beside the seed's entries.
    std::size_t room_for_entries() const { return kMostCatalogue - to_json(seed).size() - 16; }
    std::size_t catalogue_size = 0;

    /// How long the game takes to end when the system asks it to.
    static Seconds quit(Process& game, Process::Outcome* outcome = nullptr) {
        const Clock::time_point asked = Clock::now();
        const Process::Outcome ended = game.end_with(SIGTERM);
        const Seconds taken = Clock::now() - asked;
        EXPECT_EQ(ended.status, 0) << ended.output;
        if (outcome) *outcome = ended;
        return taken;
    }

    struct Launch {
        double peak_memory_mb = 0;
        std::uintmax_t cache_bytes = 0;
        Seconds quitting{};
    };
    /// Until the pictures that the cards near the view asked for are decoded, and a first run has left its marker, so
    /// that the next launch takes the cache that this one made.
    bool run_until_settled(Process& game) const {
        const fs::path marker = home() / "data/Vyr/CopyDirectory.json";
        const Clock::time_point give_up = Clock::now() + kPatience;
        return run_until_logged(game, {", none waiting"}) &&
               game.run_until([&] { return exists(marker) || Clock::now() > give_up; }) && exists(marker);
    }
    /// A first launch, which fetches what the bucket offers, and a second, which reads the cache. Each ends, asked to
    /// by the system, once its splash is up, its update has gone as far as it can (`update_ends`) and it has settled;
    /// the second also once either has logged that it refused a picture, when one is named.
    std::array<Launch, 2> two_launches(const std::vector<std::string>& update_ends,
                                       const std::function<void()>& between = {}, const std::string& refused = {}) {
        std::array<Launch, 2> launches;
        for (int launch = 0; launch < 2; ++launch) {
            SCOPED_TRACE(launch == 0 ? "first launch" : "second launch");
            if (launch == 1 && between) between();
            Process game = start();
            EXPECT_TRUE(run_until_logged(game, update_ends, Seen::Any)) << update_ends.front();
            EXPECT_TRUE(run_until_logged(game, {"scene 00_SplashScene"}));
            EXPECT_TRUE(run_until_settled(game));
            // A picture that the first launch fetched after its cards were made is first decoded, and refused, by the
            // second; one refused by the first is no longer in the cache then.
            if (launch == 1 && !refused.empty() && times_in(all_logged(), refused) == 0) {
                EXPECT_TRUE(run_until_logged(game, {refused})) << refused;
            }
            Process::Outcome outcome;
            launches[launch].quitting = quit(game, &outcome);
            launches[launch].peak_memory_mb = outcome.peak_memory_mb;
            launches[launch].cache_bytes = file_size(home() / "data/Vyr/Ver_Json.json");
        }
        return launches;
    }
    /// The update has saved what it found.
    const std::vector<std::string> kSaved{"VERCODE Dif :0", "VERCODE Dif :-"};

    const FeaturedJson seed = FeaturedJson::parse(read_file(find_assets() / "Vyr/Ver_Json.json"));
    std::string logged_before_;
};

/// Each card's picture is asked for at once.
TEST_F(HostileServer, SixteenHangingDownloadsHoldNeitherTheSplashNorTheQuit) {
    constexpr int kHanging = 16;
    std::vector<std::string> pictures;
    for (int i = 0; i < kHanging / 2; ++i) {
        pictures.push_back(fmt::format("b_hanging_{}.png", i));
        pictures.push_back(fmt::format("s_hanging_{}.png", i));
    }
    publish_catalogue(
        pictures, {read_file(find_assets() / "Vyr/Image_Portrait/b_deepline.png"), 200, HttpsServer::Manner::Stall});

    Process game = start();
    const Clock::time_point give_up = Clock::now() + kPatience;
    ASSERT_TRUE(game.run_until([&] { return server.stalling() == kHanging || Clock::now() > give_up; }));
    ASSERT_EQ(server.stalling(), kHanging) << "every picture is asked for at once";
    ASSERT_TRUE(run_until_logged(game, {"scene 00_SplashScene"})) << game.end_with(SIGKILL).output;
    EXPECT_EQ(server.stalling(), kHanging) << "the splash came while every picture hung";
    const double handover = logged_at("scene 00_SplashScene").value() - logged_at("Video Is Over").value();
    EXPECT_LT(handover, 3);
    const Seconds quitting = quit(game);
    EXPECT_LT(quitting.count(), 3);
    std::cout << fmt::format("hand-over {:.0f} ms, quit {:.0f} ms\n", handover * 1000, quitting.count() * 1000);
}

/// What a bucket may offer to fill the memory, keep the workers or hold the quit, each against the shipped catalogue on
/// a first launch, which fetches it, and on the next, which finds it in the cache.
TEST_F(HostileServer, NothingABucketOffersCostsMuchMoreThanTheShippedCatalogueOrHoldsTheCardsOrTheQuit) {
    const std::array<Launch, 2> shipped = two_launches(kSaved);

    const Image huge(CardImage::kMaxSide, CardImage::kMaxSide, {90, 20, 20, 255});  // the largest a card takes
    const std::string small = Image(160, 90, {20, 90, 20, 255}).png();
    const auto names = [](const char* stem, int count, bool both_kinds) {
        std::vector<std::string> pictures(count);
        for (int i = 0; i < count; ++i)
            pictures[i] = fmt::format("{}_{}_{}.png", both_kinds && i % 2 ? "s" : "b", stem, i);
        return pictures;
    };
    const std::string empty_entries = [&] {
        FeaturedJson next = seed;
        ++next.VERCODE;
        std::string list = to_json(next);
        list.resize(list.size() - 2);  // "]}"
        while (list.size() + 5 <= kMostCatalogue) list += ",{}";
        return list + "]}";
    }();
    // The hostile pictures come first, so each has a card beside the seed's.
    FeaturedJson hostile_catalogue;
    std::string hostile_picture;
    const auto publish_hostile = [&](std::vector<std::string> pictures, std::string picture) {
        hostile_catalogue = publish_catalogue(pictures, {picture});
        hostile_picture = std::move(picture);
    };

    const struct {
        const char* what;
        std::function<void()> publish;
        double allowance_mb;
        std::vector<std::string> update_ends;
        /// Puts what was offered in the cache, as a launch with room for it would have left it.
        bool cached_by_hand = false;
        std::function<void(const std::array<Launch, 2>&)> also = {};
        /// What the second launch says of the hostile picture that it found in the cache.
        std::string refused = {};
    } cases[] = {
        // Each gets a card, and those near the view are decoded whole, one at a time.
        {"sixteen of the largest pictures", [&] { publish_catalogue(names("huge", 16, false), {huge.png()}); },
         kHugePicturesAllowance, kSaved, false,
         [&](const auto&) {
             EXPECT_EQ(std::ranges::distance(fs::directory_iterator(home() / "data/Vyr/Image_Portrait")), 8 + 16)
                 << "each picture that gets a card is fetched";
         }},
        // 1 MiB of entries, each naming a picture that the cards already have: they show it on every big card.
        {"thousands of entries naming one picture",
         [&] {
             const std::string entry = R"({"IMG_URL":"b_deepline.png"})";
             std::string entries = entry;
             while (entries.size() + entry.size() + 1 < room_for_entries()) entries += "," + entry;
             publish_raw_catalogue(entries);
         },
         kListAllowance, kSaved},
        // Only those that get a card are fetched and decoded.
        {"a mebibyte of new cards", [&] { publish_new_cards(300); }, kListAllowance, kSaved},
        {"a mebibyte of empty entries",
         [&] {
             publish("VyrVerCode.json", {to_json(VerCodeJson{seed.VERCODE + 1, 0})});
             publish(fmt::format("Ver_Json_{}.json", seed.VERCODE + 1), {empty_entries});
         },
         kListAllowance, kSaved, false,
         [&](const std::array<Launch, 2>& launches) {
             for (const Launch& launch : launches) EXPECT_LE(launch.cache_bytes, empty_entries.size());
             EXPECT_EQ(from_json<FeaturedJson>(read_file(home() / "data/Vyr/Ver_Json.json")).PACKAGE.size(),
                       seed.PACKAGE.size())
                 << "the cache keeps no empty entry";
         }},
        // A quarter of a million scans of no detail, in 4 MB: once minutes of decoding, with every card behind it
        // blank.
        {"a JPEG that repeats its scans",
         [&] { publish_hostile(names("scans", 1, false), jpeg_of_repeated_scans(CardImage::kMaxSide, 250'000)); },
         kListAllowance,
         {kSaved[0]},
         false,
         {},
         "The picture b_scans_0 cannot be shown: broken image: over 100 scans"},
        // Half a gigabyte of zeros for 16 MiB of pixels, in 3.4 MB.
        {"a PNG whose data inflates far past its pixels",
         [&] { publish_hostile(names("inflating", 1, false), png_inflating_to(CardImage::kMaxSide, 512 << 20)); },
         kListAllowance,
         {kSaved[0]},
         false,
         {},
         "The picture b_inflating_0 cannot be shown: broken image: IDAT: Too much image data"},
        // Too large to be fetched, but an older launch may have left them in the cache; there they are drawn.
        {"a small picture padded to 15 MiB on all sixteen cards",
         [&] { publish_hostile(names("padded", 16, true), padded_png(small, 15 << 20)); },
         kPaddedPicturesAllowance,
         {fmt::format("Catalogue {}: ", seed.VERCODE + 1), kSaved[0], kSaved[1]},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start_afresh();
        server.take_requests();
        c.publish();
        const auto fill_cache = [&] { cache(hostile_catalogue, hostile_picture); };
        const std::array<Launch, 2> hostile =
            two_launches(c.update_ends, c.cached_by_hand ? fill_cache : std::function<void()>(), c.refused);
        for (int launch = 0; launch < 2; ++launch) {
            EXPECT_LT(hostile[launch].peak_memory_mb, shipped[launch].peak_memory_mb + c.allowance_mb) << launch;
            const bool hostile_pictures = !c.refused.empty() || c.cached_by_hand;
            if (hostile_pictures) {
                EXPECT_LT(hostile[launch].quitting.count(), kQuickQuit) << launch;
            }
        }
        if (c.also) c.also(hostile);
        std::cout << fmt::format(
            "{}: peak memory {:.0f} and {:.0f} MB (shipped {:.0f} and {:.0f}), quit in {:.0f} and "
            "{:.0f} ms\n",
            c.what, hostile[0].peak_memory_mb, hostile[1].peak_memory_mb, shipped[0].peak_memory_mb,
            shipped[1].peak_memory_mb, hostile[0].quitting.count() * 1000, hostile[1].quitting.count() * 1000);
    }
}

TEST_F(HostileServer, NoAnswerWritesALineOfItsOwnOrPushesTheStartOutOfTheLog) {
    const std::string forged = "\n[2026-01-01 00:00:00.000] [nightward] [error] forged\x1b[2J\x1b]0;owned\a";
    const std::string filler(900 << 10, 'x');
    server.serve("/getrankinglist", {"down" + forged + filler, 503});
    server.serve("/getmyranking", {R"({"myranking":")" + filler + "\"}"});
    std::string rows = R"({"nickname":"Eve\n[2026-01-01 00:00:00.000] [nightward] [error] forged"})";
    for (int row = 0; row < 20'000; ++row) rows += R"(,{"nickname":"x"})";
    server.serve("/sendmyscore", {R"({"myranking":"1","ranklist":[)" + rows + "]}"});

    for (int launch = 0; launch < 2; ++launch) {  // the second is signed in, and posts a score and asks its rank
        Process game = start();
        const auto answers = launch == 0 ? std::vector<std::string>{"request status code: 503"}
                                         : std::vector<std::string>{"... and 19901 more", "my ranking: xxxxxxxx"};
        ASSERT_TRUE(run_until_logged(game, answers)) << game.end_with(SIGKILL).output;
        quit(game);
    }

    const std::string written = log();
    EXPECT_THAT(written, HasSubstr("scene 00_StartScene")) << "the start is still there";
    EXPECT_LT(written.size(), 256U << 10);
    EXPECT_THAT(written, HasSubstr(R"(\n[2026-01-01 00:00:00.000] [nightward] [error] forged\x1b[2J\x1b]0;owned\x07)"));
    EXPECT_THAT(written, HasSubstr("[error] [#error] request status code: 503"));
    EXPECT_THAT(written, HasSubstr(R"([debug] Eve\n[2026-01-01 00:00:00.000] [nightward] [error] forged ():)"));
    EXPECT_THAT(written, HasSubstr("[debug] ... and 19901 more"));
    EXPECT_THAT(written, Not(HasSubstr("\x1b")));
    const std::regex own_line(
        R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[nightward\] \[(debug|info|warning|error)\] .*)");
    std::istringstream lines(written);
    for (std::string line; std::getline(lines, line);) {
        ASSERT_TRUE(std::regex_match(line, own_line)) << line.substr(0, 200);
        EXPECT_FALSE(line.find("2026-01-01") < 40) << line.substr(0, 200);
    }

    struct Profile {
        std::string id;
        void members(JsonMembers& json) { json("id", id); }
    };
    const std::string id = from_json<Profile>(read_file(home() / "profile.json")).id;
    ASSERT_EQ(id.size(), 32U);
    EXPECT_THAT(written, HasSubstr(id.substr(0, 6)));
    EXPECT_THAT(written, Not(HasSubstr(id))) << "the ranking service trusts the whole id";
}

TEST_F(HostileServer, AThousandPicturesOfWhichHalfAreMissingAreSummedUpAndKeepTheStartInTheLog) {
    constexpr int kPictures = 1000;
    const fs::path file = folder() / "tiny.png";
    Image(16, 9, {20, 90, 20, 255}).save_png(file);
    std::vector<std::string> pictures(kPictures);
    for (int i = 0; i < kPictures; ++i) pictures[i] = fmt::format("b_many_{}.png", i);
    publish_catalogue(pictures, {read_file(file)});
    for (int i = 0; i < kPictures; i += 2) publish("Image_Portrait/" + pictures[i], {"gone", 404});

    // Only the first of them get cards and are asked for; half of those are missing, so the next launch asks again.
    two_launches({fmt::format("Catalogue 2: {} new pictures, {} fetched (b_many_", kCards, kCards / 2)});
    const std::string written = log();
    EXPECT_EQ(times_logged("scene 00_StartScene"), 2) << "the start of both launches is still there";
    EXPECT_EQ(times_logged(fmt::format(", {} failed (b_many_", kCards / 2)), 2);
    EXPECT_LT(times_logged("b_many_"), 60);
    EXPECT_LT(written.size(), 256U << 10);
    std::cout << fmt::format("two launches: {} bytes of log, {} mentions of the pictures\n", written.size(),
                             times_logged("b_many_"));
}

/// 4,000 new cards in 1 MiB: only the pictures of the cards that will be made are asked for, so the downloads end
/// before the splash as they do for the shipped catalogue, and thousands of them never crowd the frames.
TEST_F(HostileServer, FourThousandNewCardsAskOnlyForThePicturesTheirCardsShow) {
    constexpr int kNewCards = 4000;
    publish_new_cards(kNewCards);
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch == 0 ? "first launch" : "second launch");
        Process game = start();
        const std::string update = launch == 0 ? fmt::format("Catalogue {}: ", seed.VERCODE + 1) : "VERCODE Dif :0";
        ASSERT_TRUE(run_until_logged(game, {update, "scene 00_SplashScene"})) << game.end_with(SIGKILL).output;
        if (launch == 0) {
            EXPECT_THAT(log(), HasSubstr(fmt::format("{}{} new pictures, {} fetched", update, kCards, kCards)));
        }
        EXPECT_TRUE(run_until_settled(game));
        quit(game);
        int pictures = 0;
        for (const auto& request : server.take_requests()) pictures += request.path.starts_with(kRoot + "Image_");
        EXPECT_EQ(pictures, launch == 0 ? kCards : 0);
    }
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(home() / "data/Vyr/Image_Portrait")), 8 + kCards);
}

}  // namespace
}  // namespace nw
