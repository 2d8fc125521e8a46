#include <array>
#include <csignal>
#include <iostream>
#include <regex>
#include <sstream>

#include "engine/render/image.hpp"
#include "services/card_image.hpp"
#include "services/catalogue.hpp"
#include "services/fb_app.hpp"
#include "sturdiness/installation.hpp"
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
/// How much more than the shipped catalogue sixteen of the largest pictures may cost. The address checker keeps freed
/// blocks in its quarantine, so there every picture decoded and let go still counts for a while.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kHugePicturesAllowance = 150;
#else
constexpr double kHugePicturesAllowance = 60;
#endif

/// The game against a bucket and a ranking host that wish it harm: downloads that hang, pictures far too large,
/// answers that would write lines of their own into the log. The server listens on loopback only and stops by itself.
class HostileServer : public Installation {
protected:
    HostileServer() {
        replace_file(config(), fmt::format("network: {{bucket: 'https://{0}', ranking_host: '{0}', ca_file: '{1}'}}",
                                           server.host(), (folder() / "server.pem").string()));
    }

    fs::path config() const { return folder() / "config.yaml"; }
    void publish(const std::string& object, HttpsServer::Reply reply) {
        server.serve(kRoot + object, std::move(reply));
    }

    /// A newer catalogue: the seed's entries, and big cards with these pictures.
    void publish_catalogue(const std::vector<std::string>& pictures, const HttpsServer::Reply& picture) {
        FeaturedJson next = seed;
        ++next.VERCODE;
        for (const std::string& name : pictures) {
            next.PACKAGE.push_back({.IMG_URL = name});
            publish("Image_Portrait/" + name, picture);
        }
        publish("VyrVerCode.json", {to_json(VerCodeJson{next.VERCODE, 0})});
        publish(fmt::format("Ver_Json_{}.json", next.VERCODE), {to_json(next)});
    }

    Process start() const {
        return {built_program("nightward"), {"--home", home(), "--size", "320x180", "--config", config()}};
    }

    std::string log() const {
        const fs::path file = home() / "nightward.log";
        return exists(file) ? read_file(file) : "";
    }
    int times_logged(const std::string& text) const {
        const std::string written = log();
        int times = 0;
        for (auto at = written.find(text); at != std::string::npos; at = written.find(text, at + 1)) ++times;
        return times;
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

    /// Until this launch has logged it. False when the game ended or took too long.
    bool run_until_logged(Process& game, const std::string& text) const {
        const int before = times_logged(text);
        const auto seen = [&] { return times_logged(text) > before; };
        const Clock::time_point give_up = Clock::now() + kPatience;
        return game.run_until([&] { return seen() || Clock::now() > give_up; }) && seen();
    }

    /// How many times this launch has logged the text so far, in the log and the older file that it rotates into.
    int times_logged_in_launch(const std::string& text) const {
        int times = 0;
        for (const fs::path& file : {home() / "nightward.1.log", home() / "nightward.log"}) {
            const std::string written = exists(file) ? read_file(file) : "";
            for (auto at = written.find(text); at != std::string::npos; at = written.find(text, at + 1)) ++times;
        }
        return times;
    }

    /// Until this launch has logged one of the texts so many times. False when the game ended or took too long.
    bool run_until_logged_in_launch(Process& game, const std::vector<std::string>& texts, int times = 1) const {
        const auto seen = [&] {
            int found = 0;
            for (const std::string& text : texts) found += times_logged_in_launch(text);
            return found >= times;
        };
        const Clock::time_point give_up = Clock::now() + kPatience;
        return game.run_until([&] { return seen() || Clock::now() > give_up; }) && seen();
    }

    /// The peak memory of the first launch that finds the published catalogue and of the next, which loads it from the
    /// cache. Each ends once its splash is up, the update has saved what it found, and so many card pictures are ready:
    /// on the first launch the seed's eight and, when the update ended before the splash, `downloaded` more.
    std::array<double, 2> peak_memory(int downloaded, int cached) {
        std::array<double, 2> peaks{};
        for (int launch = 0; launch < 2; ++launch) {
            for (const char* file : {"nightward.log", "nightward.1.log"}) fs::remove(home() / file);
            Process game = start();
            EXPECT_TRUE(run_until_logged_in_launch(game, {"VERCODE Dif :0", "VERCODE Dif :-"})) << "saved";
            EXPECT_TRUE(run_until_logged_in_launch(game, {"scene 00_SplashScene"}));
            const bool loaded_downloads = times_logged_in_launch("isDownLoadFinished") > 0;
            const int pictures = launch == 1 ? cached : kSeedPictures + (loaded_downloads ? downloaded : 0);
            const std::string all_ready = fmt::format("card pictures decoded: {}, none waiting", pictures);
            EXPECT_TRUE(run_until_logged_in_launch(game, {all_ready})) << all_ready;
            Process::Outcome outcome;
            quit(game, &outcome);
            peaks[launch] = outcome.peak_memory_mb;
        }
        return peaks;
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
        const fs::path file = folder() / "card.png";
        picture.save_png(file);
        const std::string bytes = read_file(file);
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

    static constexpr int kSeedPictures = 8;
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

    /// Until this launch has logged each of them.
    bool run_until_all_logged(Process& game, const std::vector<std::string>& texts) const {
        std::vector<int> before(texts.size());
        std::ranges::transform(texts, before.begin(), [this](const std::string& text) { return times_logged(text); });
        const auto seen = [&] {
            for (std::size_t i = 0; i < texts.size(); ++i) {
                if (times_logged(texts[i]) == before[i]) return false;
            }
            return true;
        };
        const Clock::time_point give_up = Clock::now() + kPatience;
        return game.run_until([&] { return seen() || Clock::now() > give_up; }) && seen();
    }

    struct Launch {
        double peak_memory_mb = 0;
        std::uintmax_t cache_bytes = 0;
    };
    /// A first launch, which fetches what the bucket offers, and a second, which reads the cache that it left. Each
    /// ends once it has logged all the texts.
    std::array<Launch, 2> two_launches(const std::vector<std::string>& until) {
        std::array<Launch, 2> launches;
        for (Launch& launch : launches) {
            Process game = start();
            EXPECT_TRUE(run_until_all_logged(game, until));
            Process::Outcome outcome;
            quit(game, &outcome);
            launch = {outcome.peak_memory_mb, file_size(home() / "data/Vyr/Ver_Json.json")};
        }
        return launches;
    }

    const FeaturedJson seed = FeaturedJson::parse(read_file(find_assets() / "Vyr/Ver_Json.json"));
    HttpsServer server{folder() / "server.pem", patience(std::chrono::seconds(90))};
};

/// As many as there are cards of both kinds, which is as many as an update asks for.
TEST_F(HostileServer, SixteenHangingDownloadsHoldNeitherTheSplashNorTheQuit) {
    constexpr int kHanging = 2 * kCards;
    std::vector<std::string> pictures;
    for (int i = 0; i < kCards; ++i) {
        pictures.push_back(fmt::format("b_hanging_{}.png", i));
        pictures.push_back(fmt::format("s_hanging_{}.png", i));
    }
    publish_catalogue(
        pictures, {read_file(find_assets() / "Vyr/Image_Portrait/b_deepline.png"), 200, HttpsServer::Manner::Stall});

    Process game = start();
    const Clock::time_point give_up = Clock::now() + kPatience;
    ASSERT_TRUE(game.run_until([&] { return server.stalling() == kHanging || Clock::now() > give_up; }));
    ASSERT_EQ(server.stalling(), kHanging) << "every picture is asked for at once";
    ASSERT_TRUE(run_until_logged(game, "scene 00_SplashScene")) << game.end_with(SIGKILL).output;
    EXPECT_EQ(server.stalling(), kHanging) << "the splash came while every picture hung";
    const double handover = logged_at("scene 00_SplashScene").value() - logged_at("Video Is Over").value();
    EXPECT_LT(handover, 3);
    const Seconds quitting = quit(game);
    EXPECT_LT(quitting.count(), 3);
    std::cout << fmt::format("hand-over {:.0f} ms, quit {:.0f} ms\n", handover * 1000, quitting.count() * 1000);
}

TEST_F(HostileServer, SixteenHugePicturesCostNoMoreMemoryThanTheShippedCatalogue) {
    const std::array<double, 2> shipped = peak_memory(0, kSeedPictures);

    start_afresh();
    const fs::path file = folder() / "huge.png";
    Image(CardImage::kMaxSide, CardImage::kMaxSide, {90, 20, 20, 255}).save_png(file);  // the largest a card takes
    std::vector<std::string> pictures;
    pictures.reserve(16);
    for (int i = 0; i < 16; ++i) pictures.push_back(fmt::format("b_huge_{}.png", i));
    publish_catalogue(pictures, {read_file(file)});
    // They come first, so the big cards show as many of them as there are cards, with the small four; each is decoded
    // whole, one at a time.
    const std::array<double, 2> huge = peak_memory(kCards, kCards + 4);
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(home() / "data/Vyr/Image_Portrait")), 8 + kCards)
        << "only the pictures that get a card are fetched";

    for (int launch = 0; launch < 2; ++launch)
        EXPECT_LT(huge[launch], shipped[launch] + kHugePicturesAllowance) << launch;
    std::cout << fmt::format(
        "peak memory: {:.0f} and {:.0f} MB with the shipped catalogue, {:.0f} and {:.0f} MB with 16 "
        "of {}x{}\n",
        shipped[0], shipped[1], huge[0], huge[1], CardImage::kMaxSide, CardImage::kMaxSide);
}

/// 1 MiB is as large as a catalogue may be, and in it each of 36,000 entries names one picture that the cards already
/// have. They cost what a few cards cost, on the launch that downloads them and on the next.
TEST_F(HostileServer, ThousandsOfEntriesNamingOnePictureCostNoMoreMemoryThanTheShippedCatalogue) {
    const std::array<double, 2> shipped = peak_memory(0, kSeedPictures);

    start_afresh();
    const std::string entry = R"({"IMG_URL":"b_deepline.png"})";
    std::string entries = entry;
    while (entries.size() + entry.size() + 1 < room_for_entries()) entries += "," + entry;
    publish_raw_catalogue(entries);
    // They come first, so the next launch shows that picture on every big card, and needs the small cards' four more.
    const std::array<double, 2> hostile = peak_memory(0, 1 + 4);

    for (int launch = 0; launch < 2; ++launch) EXPECT_LT(hostile[launch], shipped[launch] + 100) << launch;
    std::cout << fmt::format(
        "peak memory: {:.0f} and {:.0f} MB with the shipped catalogue, {:.0f} and {:.0f} MB with "
        "{} KiB of entries naming one picture\n",
        shipped[0], shipped[1], hostile[0], hostile[1], catalogue_size >> 10);
}

/// New big cards filling 1 MiB, each with its own picture: only those that get a card are fetched and decoded. They are
/// few enough for the first launch to have them all before its splash, most times, and so to build its cards of them.
TEST_F(HostileServer, ACatalogueFullOfNewCardsCostsNoMoreMemoryThanTheShippedOne) {
    const std::array<double, 2> shipped = peak_memory(0, kSeedPictures);

    start_afresh();
    constexpr int kNewCards = 300;
    publish_new_cards(kNewCards);
    // The new pictures that come first, one for each big card, and the small cards' four.
    const std::array<double, 2> hostile = peak_memory(kCards, kCards + 4);

    for (int launch = 0; launch < 2; ++launch) EXPECT_LT(hostile[launch], shipped[launch] + 100) << launch;
    std::cout << fmt::format(
        "peak memory: {:.0f} and {:.0f} MB with the shipped catalogue, {:.0f} and {:.0f} MB with "
        "{} new cards in {} KiB\n",
        shipped[0], shipped[1], hostile[0], hostile[1], kNewCards, catalogue_size >> 10);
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
        ASSERT_TRUE(run_until_all_logged(game, answers)) << game.end_with(SIGKILL).output;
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

TEST_F(HostileServer, AMebibyteOfEmptyEntriesIsCachedNoLargerAndCostsWhatTheShippedCatalogueDoes) {
    const std::vector<std::string> until{"isDownLoadFinished", "scene 00_SplashScene"};
    const auto shipped = two_launches(until);

    start_afresh();
    FeaturedJson next = seed;
    ++next.VERCODE;
    std::string list = to_json(next);
    list.resize(list.size() - 2);  // "]}"
    while (list.size() + 5 <= 1 << 20) list += ",{}";
    list += "]}";
    publish("VyrVerCode.json", {to_json(VerCodeJson{next.VERCODE, 0})});
    publish(fmt::format("Ver_Json_{}.json", next.VERCODE), {list});
    const auto empties = two_launches(until);

    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch == 0 ? "first launch" : "second launch");
        EXPECT_LE(empties[launch].cache_bytes, list.size());
        EXPECT_LT(empties[launch].peak_memory_mb, shipped[launch].peak_memory_mb + 100);
        std::cout << fmt::format(
            "launch {}: {} bytes of list, cache {} bytes, peak memory {:.0f} MB; shipped: cache {} "
            "bytes, {:.0f} MB\n",
            launch + 1, list.size(), empties[launch].cache_bytes, empties[launch].peak_memory_mb,
            shipped[launch].cache_bytes, shipped[launch].peak_memory_mb);
    }
    EXPECT_EQ(from_json<FeaturedJson>(read_file(home() / "data/Vyr/Ver_Json.json")).PACKAGE.size(),
              seed.PACKAGE.size());
}

TEST_F(HostileServer, AThousandPicturesOfWhichHalfAreMissingAreSummedUpAndKeepTheStartInTheLog) {
    constexpr int kPictures = 1000;
    const fs::path file = folder() / "tiny.png";
    Image(16, 9, {20, 90, 20, 255}).save_png(file);
    std::vector<std::string> pictures(kPictures);
    for (int i = 0; i < kPictures; ++i) pictures[i] = fmt::format("b_many_{}.png", i);
    publish_catalogue(pictures, {read_file(file)});
    for (int i = 0; i < kPictures; i += 2) publish("Image_Portrait/" + pictures[i], {"gone", 404});

    // Only the first eight get cards and are asked for; half of them are missing, so the next launch asks again.
    two_launches({"Catalogue 2: 8 new pictures, 4 fetched (b_many_"});
    const std::string written = log();
    EXPECT_EQ(times_logged("scene 00_StartScene"), 2) << "the start of both launches is still there";
    EXPECT_EQ(times_logged(", 4 failed (b_many_"), 2);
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
        ASSERT_TRUE(run_until_all_logged(game, {update, "scene 00_SplashScene"})) << game.end_with(SIGKILL).output;
        if (launch == 0) {
            EXPECT_THAT(log(), HasSubstr(fmt::format("{}{} new pictures, {} fetched", update, kCards, kCards)));
        }
        // As in the shipped catalogue's first launch, the new cards show when the update ended before the splash.
        const bool loaded_downloads = times_logged_in_launch("isDownLoadFinished") > 0;
        const int decoded = launch == 1 ? kCards + 4 : kSeedPictures + (loaded_downloads ? kCards : 0);
        const std::string all_ready = fmt::format("card pictures decoded: {}, none waiting", decoded);
        EXPECT_TRUE(run_until_logged_in_launch(game, {all_ready})) << all_ready;
        quit(game);
        int pictures = 0;
        for (const auto& request : server.take_requests()) pictures += request.path.starts_with(kRoot + "Image_");
        EXPECT_EQ(pictures, launch == 0 ? kCards : 0);
    }
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(home() / "data/Vyr/Image_Portrait")), 8 + kCards);
}

}  // namespace
}  // namespace nw
