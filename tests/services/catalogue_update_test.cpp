/*
 * Runs the catalogue's download and cache steps against a local HTTPS server and compares the
 * cache folder with what was published. A test publishes replies, then launches: the game restarts
 * with the same home, loads the intro scene and gets ten rounds of idle workers and frames to
 * finish in. The outcome is read from the server's request log, the files under data/Vyr and
 * FBApp's static members. Reading the log empties it, so a test that looks at one launch needs the
 * earlier requests dropped first. Failure cases often end with a good update, to show that nothing
 * blocks it.
 */
#include <climits>

#include "engine/core/resources.hpp"
#include "engine/core/workers.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "services/fb_app.hpp"
#include "services/fb_storage.hpp"
#include "services/online_test.hpp"
#include "services/vyr_util.hpp"

namespace nw {
namespace {

namespace fs = std::filesystem;
using Manner = HttpsServer::Manner;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// fetched() cuts this many characters off each request path, and substr throws if a path is
// shorter.
const std::string kRoot = "/Vyr/VyrReal/";
const std::string kVersionFile = "VyrVerCode.json";
// The list's name carries the announced version: 2 is fetched as Ver_Json_2.json and 3 as
// Ver_Json_3.json, so a test that announces another version has to publish a list under that name
// as well.
const std::string kList = "Ver_Json_2.json";
const std::string kNewImage = "Image_Portrait/b_new.png";
// A bare question mark would begin the query of a URL and a space is not allowed in one, so this
// name arrives whole only if it is escaped on the way.
const std::string kOddImage = "Image_Portrait/s_what now?.png";
// Each seed entry has one picture, so this is also the number of files in a freshly copied
// Image_Portrait.
constexpr std::size_t kSeedEntries = 8;

class CatalogueUpdate : public OnlineTest {
protected:
    // The tests count on a later reply for the same object taking the place of the earlier one: a
    // failure is set up by laying one bad reply over a good edition.
    void publish(const std::string& object, HttpsServer::Reply reply) {
        server.serve(kRoot + object, std::move(reply));
    }
    void publish_version(int version) { publish(kVersionFile, {to_json(VerCodeJson{version, 0})}); }

    /// Keeps one entry of the seed, and adds two with images and one without, which can have no card and is left out.
    void publish_second_edition() {
        publish_version(2);
        // DEL_AOS_IMG and EXTRA are here to be dropped: the saved file keeps DEL_IOS_IMG but
        // neither of them. The four entries become three, as {} names no image.
        publish(kList, {R"({"VERCODE":2,"DEL_AOS_IMG":[{"IMG_URL":"a"}],"DEL_IOS_IMG":[{"IMG_URL":"i"}],"EXTRA":1,
            "PACKAGE":[{"IMG_URL":"b_paperfox.png"},{"IMG_URL":"b_new.png"},{"IMG_URL":"s_what now?.png"},{}]})"});
        publish(kNewImage, {picture()});
        publish(kOddImage, {picture()});
    }

    // The cache lies in the home folder and outlives the restart, so a second call in one test is
    // a later run, not a first one. The default connection also undoes a short timeout or a
    // missing certificate from the call before.
    void launch(const Connection& connection = {}) {
        reconnect(connection);
        load("Intro: {AudioSource: {}, IntroScene: {b_VideoStyle: false}}");
        settle();
    }

    static std::string picture() { return resources().read("Vyr/Image_Portrait/s_deepline.png"); }
    fs::path cache() const { return home() / "data/Vyr"; }
    // Parses the file anew at each call, so it shows what is on disk, not what FBApp holds in
    // memory.
    FeaturedJson saved() const { return from_json<FeaturedJson>(read_file(cache() / "Ver_Json.json")); }

    // Names come in the order in which the server got the requests. Pictures are downloaded side
    // by side, so a test that expects several of them has to compare without regard to order.
    std::vector<std::string> fetched() {
        std::vector<std::string> objects;
        for (const auto& request : server.take_requests()) objects.push_back(request.path.substr(kRoot.size()));
        return objects;
    }

    // Each entry must have its file, but a file that no entry names passes as long as it can be
    // decoded. A test that cares about leftovers has to check for them itself.
    void expect_whole_cache(int version, std::size_t entries) {
        EXPECT_EQ(saved().VERCODE, version);
        EXPECT_EQ(saved().PACKAGE.size(), entries);
        for (const PACKAGE& entry : saved().PACKAGE) {
            EXPECT_TRUE(fs::exists(cache() / "Image_Portrait" / entry.IMG_URL)) << entry.IMG_URL;
        }
        // Goes through the folder and not the entries, so that a half-written file is caught even
        // if the catalogue does not name it.
        for (const auto& file : fs::directory_iterator(cache() / "Image_Portrait")) {
            EXPECT_NO_THROW(CardImage::decode("", read_file(file))) << file;
        }
    }

    // Works only while the cache still holds version 1: had a failed update saved version 2, this
    // launch would see no newer version and fetch nothing. The three entries are b_paperfox.png
    // from the seed and the two new images.
    void expect_next_launch_to_update() {
        publish_second_edition();
        launch();
        EXPECT_TRUE(FBApp::isUpgradeFinished);
        expect_whole_cache(2, 3);
    }
};

TEST_F(CatalogueUpdate, FirstRunCopiesTheSeedAndALaterRunLoadsTheCache) {
    publish_version(1);
    launch();
    expect_whole_cache(1, kSeedEntries);
    EXPECT_EQ(read_file(cache() / "CopyDirectory.json"), R"({"isCopyDirectory":1})");
    EXPECT_TRUE(fs::is_directory(cache() / "Image_Landscape"));
    EXPECT_THAT(fetched(), ElementsAre(kVersionFile));

    // CopyDirectory.json marks the seed as copied, so the next launch does not copy it again, and
    // the picture of the first entry stays lost.
    fs::remove(cache() / "Image_Portrait/b_lanternkeeper.png");
    launch();
    EXPECT_EQ(read_file(cache() / "CopyDirectory.json"), R"({"isCopyDirectory":1})");
    ASSERT_EQ(FBApp::curTexture.size(), kSeedEntries);
    EXPECT_FALSE(FBApp::curTexture[0].texture->source) << "a lost image is a blank one";
    // picture() returns at once, before the file is decoded. The workers have to finish and their
    // posted results have to run on this thread before the same object has its real size.
    const auto shown = FBApp::curTexture[1].texture->picture();
    workers().wait_until_idle();
    workers().run_posted();
    EXPECT_EQ(shown->width(), 960);
    EXPECT_TRUE(FBApp::isUpgradeFinished);
}

TEST_F(CatalogueUpdate, ANewerVersionFetchesOnlyItsNewImagesAndOnlyOnce) {
    expect_next_launch_to_update();
    EXPECT_THAT(fetched(), UnorderedElementsAre(kVersionFile, kList, kNewImage, kOddImage));
    EXPECT_EQ(read_file(cache() / "Ver_Json.json"),
              R"({"VERCODE":2,"DEL_IOS_IMG":[{"IMG_URL":"i"}],"PACKAGE":[{"IMG_URL":"b_paperfox.png"},)"
              R"({"IMG_URL":"b_new.png"},{"IMG_URL":"s_what now?.png"}]})")
        << "no member at its default, nor an entry without a picture";
    // The cards made from the seed stay for the rest of this run: 8 old ones and 2 new make 10,
    // although the saved catalogue has 3 entries.
    EXPECT_EQ(FBApp::curTexture.size(), kSeedEntries + 2);

    launch();
    EXPECT_THAT(fetched(), ElementsAre(kVersionFile));
}

// One bad reply that takes the place of a good object of the second edition, with a piece of text
// that the log must hold afterwards. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct Mishap {
    const char* name;
    std::string object;
    HttpsServer::Reply reply;
    const char* logged;
};

class FailedUpdate : public CatalogueUpdate, public testing::WithParamInterface<Mishap> {};

TEST_P(FailedUpdate, LeavesTheOldCacheWholeAndTheNextLaunchUpdates) {
    const Mishap& mishap = GetParam();
    publish_second_edition();
    publish(mishap.object, mishap.reply);
    // With the default timeout of 600, settle() would be kept waiting for the stalled download.
    launch(mishap.reply.manner == Manner::Stall ? Connection{.timeout = 1} : Connection{});
    EXPECT_TRUE(logged(mishap.logged));
    expect_whole_cache(1, kSeedEntries);
    // expect_whole_cache() would let a decodable new picture pass, so its absence is checked here.
    EXPECT_FALSE(fs::exists(cache() / kNewImage));
    expect_next_launch_to_update();
}

// Valid JSON with spaces after it, 13 + 1,048,576 = 1,048,589 bytes, so that its size is the one
// reason to refuse it.
const std::string kOversized = R"({"VERCODE":2})" + std::string(1 << 20, ' ');

// The cases follow the order of an update: version file, list, image. 4294967298 is 2^32 + 2,
// which would turn into a believable version 2 if it were cut to 32 bits. The body of ListCutOff
// is padded with spaces so that its first half is already a whole object: the broken connection
// itself has to be noticed, as parsing would succeed. The escape byte in the redirect must reach
// the log as the visible text \x1b.
INSTANTIATE_TEST_SUITE_P(
    , FailedUpdate,
    testing::Values(
        Mishap{"VersionMissing", kVersionFile, {"", 404}, "status 404"},
        Mishap{"VersionMoved",
               kVersionFile,
               {"", 301, Manner::Answer, "https://elsewhere.example/\x1b[2J"},
               "status 301, HTTP 301, redirected to https://elsewhere.example/\\x1b[2J"},
        Mishap{"VersionNotJson", kVersionFile, {"<html>"}, "BYTE_DOWNLOAD.VERCODE Exception"},
        Mishap{"VersionTooLargeANumber", kVersionFile, {R"({"VERCODE":4294967298})"}, "32-bit"},
        Mishap{"ListMissing", kList, {"", 404}, "status 404"},
        Mishap{"ListTimesOut", kList, {"{}", 200, Manner::Stall}, "Timeout"},
        Mishap{"ListCutOff", kList, {R"({"VERCODE":2}             )", 200, Manner::HangUpHalfway}, "DownloadByte : "},
        Mishap{"ListOverOneMebibyte", kList, {kOversized}, "larger than 1048576"},
        Mishap{"ListNotJson", kList, {std::string(100'000, '[')}, "BYTE_DOWNLOAD.VER_JSON Exception"},
        Mishap{"ListOfWrongTypes", kList, {R"({"VERCODE":2,"PACKAGE":[{"IMG_URL":5}]})"}, "not a string"},
        Mishap{"ImageMissing", kNewImage, {"gone", 404}, "File downloaded. error : b_new.png"},
        Mishap{"ImageCutOff", kNewImage, {"half and half", 200, Manner::HangUpHalfway}, "DownloadLocal : "}),
    [](const auto& info) { return info.param.name; });

TEST_F(CatalogueUpdate, AnUntrustedServerIsNeverAsked) {
    publish_second_edition();
    // Without a ca_file the certificate cannot be verified, so the handshake fails before a
    // request is sent, and the server has none to report.
    launch({.trusted = false});
    EXPECT_TRUE(logged("SSL peer certificate"));
    EXPECT_THAT(fetched(), ElementsAre());
    expect_whole_cache(1, kSeedEntries);
    expect_next_launch_to_update();
}

TEST_F(CatalogueUpdate, AnImageWithoutAReferenceFailsLikeAnyOther) {
    struct Picky : platform::Storage {
        std::shared_ptr<const platform::StorageReference> reference(const std::string& url) const override {
            if (url.ends_with(kNewImage)) throw Fault("no such reference");
            return bucket->reference(url);
        }
        // Takes hold of the storage in place when a Picky is made, so one must be made after
        // launch() and before it is assigned to FBStorage::storage; otherwise it would not forward
        // to the real bucket.
        std::shared_ptr<platform::Storage> bucket = FBStorage::storage;
    };
    launch();
    publish_second_edition();
    FBStorage::storage = std::make_shared<Picky>();
    // Called directly because a launch does not keep the Picky storage, which the last step of
    // this test relies on.
    FBApp::CheckVerCode();
    settle();
    EXPECT_TRUE(logged("DownloadByte gs_reference  : no such reference"));
    expect_whole_cache(1, kSeedEntries);
    expect_next_launch_to_update();
}

TEST_F(CatalogueUpdate, EntriesWhoseImageWouldLeaveTheCacheAreSkipped) {
    publish_second_edition();
    publish(kList, {R"({"VERCODE":2,"PACKAGE":[{"IMG_URL":"../../../settings.db"},{"IMG_URL":"/tmp/b_x.png"},
        {"IMG_URL":"b_\\x.png"},{"IMG_URL":".."},{"IMG_URL":"b_a\u0000.png"},{"IMG_URL":"b_new.png"}]})"});
    launch();
    EXPECT_TRUE(logged("not a plain file name"));
    EXPECT_THAT(fetched(), ElementsAre(kVersionFile, kList, kNewImage));
    expect_whole_cache(2, 1);
}

TEST_F(CatalogueUpdate, OnlyAGapFromOneToBelowAMillionStartsAnUpdate) {
    launch();
    struct Case {
        int local, remote;
        bool fetches_list, finishes;
    };
    // The gap is remote minus local: 1,000,000 - 1 = 999,999 is taken and 1,000,001 - 1 =
    // 1,000,000 is not. The last two cases overflow an int: INT_MIN - INT_MAX would wrap to 1 and
    // look like an update, and INT_MAX - INT_MIN would wrap to -1 and look like an older version.
    for (const Case& gap : {Case{1, 1'000'000, true, true}, Case{1, 1'000'001, false, false}, Case{5, 4, false, true},
                            Case{INT_MAX, INT_MIN, false, true}, Case{INT_MIN, INT_MAX, false, false}}) {
        SCOPED_TRACE(fmt::format("{} to {}", gap.local, gap.remote));
        replace_file(cache() / "Ver_Json.json", to_json(VerCodeJson{gap.local, 0}));
        publish_version(gap.remote);
        // Drops the request of the launch before the loop, so that the count below covers one
        // launch.
        fetched();
        launch();
        // Two requests are the version file and the list. No Ver_Json_1000000.json is published,
        // so that update finishes without a new catalogue and the local version stays.
        EXPECT_EQ(fetched().size(), gap.fetches_list ? 2U : 1U);
        EXPECT_EQ(FBApp::isUpgradeFinished, gap.finishes);
        EXPECT_EQ(saved().VERCODE, gap.local);
    }
}

TEST_F(CatalogueUpdate, ThePriorityStepFetchesOnceWhateverComesBack) {
    const std::string reordering =
        R"(,"PACKAGE":[{"PRIORITY":77,"IMG_URL":"b_lanternkeeper.png"},{"IMG_URL":"none"}]})";
    struct Case {
        HttpsServer::Reply reply;
        int list_code, priority;
    };
    publish(kVersionFile, {R"({"VERCODE":1,"LISTCODE":5})"});
    // Junk leaves the seed's LISTCODE of 0, a 404 records the announced 5, and a list that parses
    // records its own code, 9 or 5, along with its priorities.
    for (const Case& outcome :
         {Case{{"junk"}, 0, 1}, Case{{"", 404}, 5, 1}, Case{{R"({"LISTCODE":9)" + reordering}, 9, 77},
          Case{{R"({"LISTCODE":5)" + reordering}, 5, 77}}) {
        SCOPED_TRACE(outcome.reply.body);
        // Makes the launch copy the seed again; otherwise the code and priorities saved in one
        // case would carry over into the next.
        fs::remove_all(cache());
        publish("List_Json_5.json", outcome.reply);
        launch();
        fetched();
        FBApp::CallBackListCode();
        settle();
        EXPECT_THAT(fetched(), ElementsAre("List_Json_5.json"));
        EXPECT_EQ(saved().LISTCODE, outcome.list_code);
        EXPECT_EQ(saved().PACKAGE.at(0).PRIORITY, outcome.priority);
    }
}

TEST_F(CatalogueUpdate, QuittingWhileImagesDownloadEndsThemAndLosesNothing) {
    launch();
    publish_second_edition();
    publish(kNewImage, {picture(), 200, Manner::Stall});
    publish(kOddImage, {picture(), 200, Manner::Stall});
    FBApp::CheckVerCode();
    // settle() would wait for the stalled downloads to end. Waiting for two stalled replies
    // instead makes sure that both pictures are under way when the game quits.
    server.wait_until_stalling(2);

    restart();
    expect_whole_cache(1, kSeedEntries);
    expect_next_launch_to_update();
}

TEST_F(CatalogueUpdate, AFirstRunThatCouldNotCopyIsRepeated) {
    // A folder with something in it stands where the picture belongs, so the file can be neither
    // written nor moved there. The marker must then stay away, or the next launch would skip the
    // copy.
    fs::create_directories(cache() / "Image_Portrait/b_deepline.png/in the way");
    launch();
    EXPECT_FALSE(fs::exists(cache() / "CopyDirectory.json"));

    fs::remove_all(cache() / "Image_Portrait/b_deepline.png");
    launch();
    EXPECT_TRUE(fs::exists(cache() / "CopyDirectory.json"));
    expect_whole_cache(1, kSeedEntries);
}

TEST_F(CatalogueUpdate, TheDefaultBucketRestoresABrokenCacheWithoutANetworkRequest) {
    launch();
    replace_file(cache() / "Ver_Json.json", "{\"VERC");
    fs::remove(cache() / "Image_Portrait/s_paperfox.png");
    // Not launch(), which would write the test server's address into the configuration again.
    // Unlike a lost picture alone, an unreadable list makes the game copy the seed anew, and that
    // brings the picture back too.
    restart();
    load("Intro: {AudioSource: {}, IntroScene: {b_VideoStyle: false}}");
    settle();
    expect_whole_cache(1, kSeedEntries);
}

TEST_F(CatalogueUpdate, ADamagedSeedIsCopiedAsItIs) {
    launch();
    write_asset("Vyr/Ver_Json.json", "{\"VERC");
    fs::remove_all(cache());
    // Empties the catalogue that the launch loaded, or the last check would see its entries and
    // not the outcome of the copy.
    FBApp::curfeaturedJson.set({});
    VyrUtil::CopyVyrDireectory();
    EXPECT_TRUE(logged("cannot be read, and none are shown until they are downloaded"));
    EXPECT_EQ(read_file(cache() / "Ver_Json.json"), "{\"VERC");
    EXPECT_TRUE(fs::is_directory(cache() / "Image_Portrait"));
    EXPECT_TRUE(FBApp::curfeaturedJson->PACKAGE.empty());
}

TEST_F(CatalogueUpdate, WhenNeitherTheCacheNorTheSeedCanBeReadNoEmptyCatalogueIsSaved) {
    launch();
    write_asset("Vyr/Ver_Json.json", "{\"VERC");
    // Broken at another place than the seed, so that the last check can tell which of the two
    // texts the file holds.
    replace_file(cache() / "Ver_Json.json", "{\"VERCODE\":1,\"PA");
    launch();
    EXPECT_TRUE(logged("cannot be read, and none are shown until they are downloaded"));
    EXPECT_TRUE(logged("no catalogue could be read, and the cache is left as it is"));
    EXPECT_EQ(read_file(cache() / "Ver_Json.json"), "{\"VERC") << "the seed is copied as it is, and nothing else";
}

TEST_F(CatalogueUpdate, PicturesAreCachedAsPngsEvenBlankOnes) {
    const std::string jpeg = resources().read("models/hospital/map.jpg");
    write_asset("Vyr/Image_Portrait/b_deepline.png", jpeg);
    launch();
    const std::string cached = read_file(cache() / "Image_Portrait/b_deepline.png");
    EXPECT_TRUE(cached.starts_with("\x89PNG")) << "a JPEG seed is encoded anew";
    EXPECT_EQ(Image::decode({reinterpret_cast<const std::uint8_t*>(cached.data()), cached.size()}).width, 1024);

    // A card without a source is saved as its blank picture, 2 pixels wide, and its name gets the
    // .png that it lacks.
    VyrUtil::SaveImageFile("", CardImage("b_blank", CardImage::Source{}));
    EXPECT_EQ(Image::load(cache() / "Image_Portrait/b_blank.png").width, 2);
}

TEST_F(CatalogueUpdate, ACacheThatAnEarlierVersionWroteStillLoadsAndShrinksToWhatItHolds) {
    launch();
    FeaturedJson old = saved();
    // The 5000 added entries are all at their defaults and have no IMG_URL, so loading has to
    // bring the list back to 8.
    old.PACKAGE.resize(old.PACKAGE.size() + 5000);
    const std::string written_in_full = to_json(old);  // every member of every entry, as earlier versions wrote
    replace_file(cache() / "Ver_Json.json", written_in_full);
    launch();
    EXPECT_EQ(FBApp::curfeaturedJson->PACKAGE.size(), kSeedEntries);
    EXPECT_EQ(FBApp::curTexture.size(), kSeedEntries);
    expect_whole_cache(1, kSeedEntries);
    EXPECT_LT(fs::file_size(cache() / "Ver_Json.json"), resources().read("Vyr/Ver_Json.json").size());
    EXPECT_TRUE(logged("5000 catalogue entries without an IMG_URL left out"));
}

/// A publisher's list of tens, each entry with its own picture: every entry has a card, so every picture is fetched
/// and cached, and the next launch has them all from the cache. An edition that adds one asks for that one alone.
TEST_F(CatalogueUpdate, EveryPictureOfAListOfTensIsFetchedAndCached) {
    FeaturedJson next;
    std::vector<std::string> all;
    for (int i = 0; i < 50; ++i) {
        for (const char* kind : {"b", "s"}) {
            next.PACKAGE.push_back({.PRIORITY = i, .IMG_URL = fmt::format("{}_{}.png", kind, i)});
            all.push_back(next.PACKAGE.back().IMG_URL);
            publish("Image_Portrait/" + all.back(), {picture()});
        }
    }
    // Sorted as text, which puts b_10.png before b_2.png; pictures_fetched sorts in the same way,
    // as the downloads come in no fixed order.
    std::ranges::sort(all);
    const auto pictures_fetched = [&] {
        std::vector<std::string> pictures;
        for (const std::string& object : fetched()) {
            // 15 is the length of "Image_Portrait/".
            if (object.starts_with("Image_Portrait/")) pictures.push_back(object.substr(15));
        }
        std::ranges::sort(pictures);
        return pictures;
    };

    next.VERCODE = 2;
    publish_version(2);
    publish(kList, {to_json(next)});
    launch();
    EXPECT_EQ(pictures_fetched(), all);
    expect_whole_cache(2, 100);

    launch();
    EXPECT_EQ(pictures_fetched(), std::vector<std::string>{});
    EXPECT_EQ(FBApp::curTexture.size(), 100U);
    EXPECT_TRUE(std::ranges::none_of(FBApp::curTexture, [](const textureList& image) {
        return !image.texture->source;
    })) << "each read from its file";

    next.VERCODE = 3;
    next.PACKAGE.push_back({.PRIORITY = -1, .IMG_URL = "b_late.png"});
    publish("Image_Portrait/b_late.png", {picture()});
    publish_version(3);
    publish("Ver_Json_3.json", {to_json(next)});
    launch();
    EXPECT_EQ(pictures_fetched(), std::vector<std::string>{"b_late.png"});
    expect_whole_cache(3, 101);
}

TEST_F(CatalogueUpdate, AnUpdateSumsUpItsPicturesInOneLine) {
    FeaturedJson next;
    next.VERCODE = 2;
    next.PACKAGE.push_back({.IMG_URL = "b_paperfox.png"});
    // b_0 to b_3 are published and b_4 to b_7 are not: 8 new pictures, 4 fetched and 4 failed,
    // with b_paperfox.png from the seed as the 1 already cached.
    for (int i = 0; i < 8; ++i) {
        next.PACKAGE.push_back({.IMG_URL = fmt::format("b_{}.png", i)});
        if (i < 4) publish("Image_Portrait/" + next.PACKAGE.back().IMG_URL, {picture()});
    }
    publish_version(2);
    publish(kList, {to_json(next)});
    launch();
    EXPECT_TRUE(logged(log::Level::Info, "Catalogue 2: 8 new pictures, 4 fetched (b_"));
    EXPECT_TRUE(logged(", ...), 4 failed (b_"));
    EXPECT_TRUE(logged("), 1 already cached (b_paperfox.png); the first failure: https://"));
    EXPECT_TRUE(logged("pac.IMG_URL :b_2.png")) << "the first few are logged step by step";
    EXPECT_FALSE(logged("pac.IMG_URL :b_3.png"));
    EXPECT_FALSE(logged("File downloaded. error : b_7.png"));
    // One failed picture is enough to keep the old catalogue, even though four others arrived.
    expect_whole_cache(1, kSeedEntries);
}

/// One that ships is taken from the game's own pictures: see the damaged-cache tests, which run the game itself.
TEST_F(CatalogueUpdate, ACachedPictureThatCannotBeDecodedIsFetchedAgainAtTheNextUpdate) {
    expect_next_launch_to_update();
    const fs::path cut = cache() / kNewImage;
    // The file still exists, so the launch takes it for cached; the damage shows only when a card
    // asks for its picture.
    fs::resize_file(cut, fs::file_size(cut) / 2);
    launch();
    const auto card = std::ranges::find(FBApp::curTexture, std::string("b_new.png"), &textureList::IMG_URL);
    ASSERT_NE(card, FBApp::curTexture.end());
    const auto shown = card->texture->picture();  // as its card does when it comes into view
    workers().wait_until_idle();
    EXPECT_TRUE(logged("The cached picture b_new.png cannot be shown, and is fetched again at the next update"));
    // No frame has run since the picture was asked for, so the file is removed on the worker and
    // not by a posted step.
    EXPECT_FALSE(fs::exists(cut));

    publish_version(3);
    publish("Ver_Json_3.json", {R"({"VERCODE":3,"PACKAGE":[{"IMG_URL":"b_paperfox.png"},{"IMG_URL":"b_new.png"}]})"});
    fetched();
    launch();
    EXPECT_THAT(fetched(), ElementsAre(kVersionFile, "Ver_Json_3.json", kNewImage)) << "only the one that was removed";
    EXPECT_EQ(read_file(cut), picture());
    expect_whole_cache(3, 2);
}

/// A server that names new pictures in each edition would otherwise fill the disk with pictures no card shows again.
TEST_F(CatalogueUpdate, OnceACatalogueIsSavedOnlyThePicturesItNamesStayCached) {
    const auto cached = [&] {
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(cache() / "Image_Portrait"))
            names.push_back(file.path().filename());
        std::ranges::sort(names);
        return names;
    };
    publish_version(1);
    launch();
    ASSERT_EQ(cached().size(), kSeedEntries);
    expect_next_launch_to_update();
    EXPECT_THAT(cached(), ElementsAre("b_new.png", "b_paperfox.png", "s_what now?.png"));

    publish_version(3);
    publish("Ver_Json_3.json", {R"({"VERCODE":3,"PACKAGE":[{"IMG_URL":"b_third.png"}]})"});
    publish("Image_Portrait/b_third.png", {picture()});
    launch();
    EXPECT_TRUE(logged("Cached pictures that no entry names: 3 removed ("));
    EXPECT_THAT(cached(), ElementsAre("b_third.png"));
}

/// Thousands of entries whose image names are too short to have a kind would each write a line, and push the start of
/// the run out of the log.
TEST_F(CatalogueUpdate, RecordsThatTheCardListsCannotTakeAreToldFirstFewThenCounted) {
    launch();
    FeaturedJson catalogue;
    // Ten records with names of one letter: a, b and c are told one by one, and the other 10 - 3 =
    // 7 are counted.
    for (const char name : std::string("abcdefghij")) catalogue.PACKAGE.push_back({.IMG_URL = std::string(1, name)});
    FBApp::curfeaturedJson.set(catalogue);
    FBApp::CallAdList();
    EXPECT_TRUE(logged("Exception CallAdList:the image name c is too short"));
    EXPECT_FALSE(logged("the image name d is too short"));
    EXPECT_TRUE(logged("Exception CallAdList: 7 more records left out likewise"));
    EXPECT_TRUE(FBApp::BigAdList.empty() && FBApp::SmallAdList.empty());
}

TEST_F(CatalogueUpdate, JsonFilesAreNamedWithOrWithoutTheirExtensionInAnyFolder) {
    // The folder has .json in its own name, which must stay as it is when the extension of a file
    // is cut off or added.
    const fs::path folder = home() / "my.json.files";
    fs::create_directory(folder);
    VyrUtil::SaveJsonFile(folder / "a.json.json", "1");
    EXPECT_EQ(read_file(folder / "a.json"), "1");
    EXPECT_EQ(VyrUtil::LoadJsonFile(folder / "a"), "1");
    // A file that does not exist reads as an empty string and does not throw.
    EXPECT_EQ(VyrUtil::LoadJsonFile(folder / "b"), "");
}

}  // namespace
}  // namespace nw
