/*
 * Follows a catalogue picture from PNG bytes to the pixels of a card on screen. Decoding checks
 * the data at once but unpacks it on a worker; until the result has been handed back to the main
 * thread, the texture is a blank 2 pixels wide. The tests therefore wait for the workers and then
 * run posted work or a few frames before they look. The later tests fill the static catalogue and
 * picture list, load a screen with the Featured component, and check which cards exist, what they
 * draw and which pictures stay in memory.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/core/workers.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "engine/render/display.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/widget.hpp"
#include "services/card_image.hpp"
#include "services/fb_app.hpp"
#include "services/vyr_util.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class CardPictures : public GameTest {
protected:
    /// A PNG whose left, middle and right thirds are red, green and blue.
    std::string picture(int width, int height) const {
        // The thirds make cropping visible: at width 300 red covers columns 0 to 99, green 100 to
        // 199 and blue the rest. The image goes through a real file, so the tests decode genuine
        // PNG data.
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) image.at(x, y) = x < width / 3 ? kRed : x < 2 * width / 3 ? kGreen : kBlue;
        }
        const auto file = home() / "picture.png";
        image.save_png(file);
        return read_file(file);
    }

    /// What a card near the view draws of it once the workers are through.
    static Image shown(const CardImage& card) {
        // Asking for the picture starts the decoding, and the texture is held here until the
        // result arrives. The workers must be idle before their posted results are run, or there
        // might be none yet. The first level is the full-size one; with no new level an empty
        // image comes back.
        const auto texture = card.picture();
        workers().wait_until_idle();
        workers().run_posted();
        std::vector<Image> levels = texture->take_new_levels();
        return levels.empty() ? Image() : std::move(levels.front());
    }

    /// A PNG of one colour.
    std::string plain_picture(Pixel colour) const {
        const auto file = home() / "plain.png";
        Image(64, 36, colour).save_png(file);
        return read_file(file);
    }
};

TEST_F(CardPictures, AreDecodedOnAWorkerAndKeptNoLargerThanTheirCardShowsThem) {
    // Names with b_ get at most 960 by 540, those with s_ at most 288 by 288, and smaller pictures
    // are not enlarged. The wide s_ picture is cut to its middle 600 columns, exactly the green
    // third. The last one, 300 by 100, is cut to 177 columns for 16:9; these start near column 61,
    // which is still red.
    const struct {
        const char* name;
        int width, height;
        int shown_width, shown_height;
        Pixel middle, left;
    } cases[] = {
        {"b_wide", 1920, 1080, 960, 540, kGreen, kRed},
        {"b_square", 2048, 2048, 960, 540, kGreen, kRed},  // cut to the card's shape first, so its sides are kept
        {"s_wide", 1800, 600, 288, 288, kGreen, kGreen},   // a square card shows the middle third only
        {"b_small", 480, 270, 480, 270, kGreen, kRed},
        {"other", 300, 100, 177, 100, kGreen, kRed},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        const auto card = CardImage::decode(entry.name, picture(entry.width, entry.height));
        const auto texture = card->picture();
        EXPECT_EQ(texture->width(), 2) << "blank until a worker has decoded it";
        const Image image = shown(*card);
        ASSERT_EQ(image.width, entry.shown_width);
        ASSERT_EQ(image.height, entry.shown_height);
        EXPECT_EQ(image.at(image.width / 2, image.height / 2), entry.middle);
        EXPECT_EQ(image.at(0, 0), entry.left);
        // The texture handed out while blank is the one that receives the picture, so a card that
        // already holds it need not ask again.
        EXPECT_EQ(texture->width(), entry.shown_width);
    }
}

TEST_F(CardPictures, APictureFarTooLargeOrUnreadableIsNamedAndCostsNothing) {
    // Size and format are checked when decode is called, so these two fail at once and by name,
    // before any worker is involved.
    const std::string huge = picture(4096, 8);
    EXPECT_THAT([&] { CardImage::decode("b_huge", huge); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("b_huge is 4096x8, far beyond")));
    EXPECT_THAT([] { CardImage::decode("s_text", "<html>"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("s_text cannot be read")));

    const std::string whole = picture(640, 360);
    // Half a PNG still has a readable header, so it is accepted, and the damage is noticed only
    // when a worker unpacks it. That must not throw: the card stays blank and the log names the
    // picture.
    const auto cut = CardImage::decode("b_cut", whole.substr(0, whole.size() / 2));
    EXPECT_EQ(shown(*cut).width, 2) << "it stays blank";
    EXPECT_TRUE(logged("The picture b_cut cannot be shown"));
}

// The two grids stand left and right of the centre, so the first big and the first small card are
// both in view and their pixels can be read back.
const std::string kScreen = R"(
Canvas:
  Canvas: {}
  children:
    ContentBig: {Grid: {cell: [300, 170]}, Widget: {at: [-300, 0], size: 1}}
    ContentSmall: {Grid: {cell: [300, 100]}, Widget: {at: [300, 0], size: 1}}
    img_eye: {}
    img_qox: {}
    img_qox_en: {}
    btn_Start: {Button: {at: [0, -300], size: 10}}
Screen: {Featured: {}})";

TEST_F(CardPictures, AreDrawnOnTheirCardsOnceDecoded) {
    // An entry finds its picture by file name, so the IMG_URL in the catalogue and the one in the
    // texture list must be the same string.
    FBApp::curfeaturedJson.set(FeaturedJson::parse(R"({"PACKAGE":[{"IMG_URL":"b_one.png"},{"IMG_URL":"s_one.png"}]})"));
    for (const char* name : {"b_one", "s_one"}) {
        FBApp::curTexture.push_back({std::string(name) + ".png", CardImage::decode(name, picture(600, 600))});
    }
    load(kScreen);
    frames(1);  // the cards ask for their pictures
    workers().wait_until_idle();
    // The frames after the wait take in the finished pictures and pass them to the cards before
    // the screen is drawn.
    frames(2);
    playtest().display().draw();
    const Image drawn = playtest().display().capture();
    const auto middle_of = [&](const Object& picture) {
        const Vec2 middle = picture.get<ui::Widget>()->screen_rect().centre();
        // Screen positions count upwards from the bottom, but image rows count from the top, hence
        // the flipped y.
        return drawn.at(static_cast<int>(middle.x), drawn.height - 1 - static_cast<int>(middle.y));
    };
    // Both pictures show their green third in the middle, so red, blue or the blank would mean a
    // wrong crop, a wrong place or a picture that never arrived.
    EXPECT_EQ(middle_of(object("ContentBig").child(0)), kGreen);
    EXPECT_EQ(middle_of(*object("ContentSmall").child(0).find_child("img_smallAd")), kGreen);
}

TEST_F(CardPictures, OfAThousandEntriesOnlyThoseOfTheFirstCardsAreLoadedAndEachOnce) {
    FBApp::LOCAL_URL = (home() / "data").string();
    FBApp::SCREEN_MODE = "Image_Portrait/";
    create_directories(home() / "data/Vyr/Image_Portrait");
    for (const char* name : {"b_late.png", "b_first.png", "s_one.png"}) {
        replace_file(VyrUtil::image_file(name), picture(30, 30));
    }
    FeaturedJson catalogue;
    catalogue.PACKAGE.push_back({.AOS_PACKAGE = config().package, .IMG_URL = "b_own.png"});  // never a card
    // The late entries come first in the list but have priority 3, so the thousand with priority 1
    // go ahead of them and use up the places for big cards. A thousand entries with one file must
    // load that file once.
    for (int i = 0; i < 20; ++i) catalogue.PACKAGE.push_back({.PRIORITY = 3, .IMG_URL = "b_late.png"});
    for (int i = 0; i < 1000; ++i) catalogue.PACKAGE.push_back({.PRIORITY = 1, .IMG_URL = "b_first.png"});
    catalogue.PACKAGE.push_back({.PRIORITY = 9, .IMG_URL = "s_one.png"});
    FBApp::curfeaturedJson.set(catalogue);

    VyrUtil::LoadVyrImageAll();
    std::vector<std::string> loaded(FBApp::curTexture.size());
    std::ranges::transform(FBApp::curTexture, loaded.begin(), &textureList::IMG_URL);
    EXPECT_THAT(loaded, testing::ElementsAre("b_first.png", "s_one.png")) << "the late ones come after the limit";

    load(kScreen);
    frames(1);
    ASSERT_EQ(object("ContentBig").children().size(), FBApp::kMostCards);
    // The picture is compared by address: several cards pointing to the same texture prove that it
    // was not decoded for each of them.
    const auto shared = FBApp::curTexture[0].texture->picture();
    const auto& cards = object("ContentBig").children();
    EXPECT_GT(std::ranges::count(cards, shared.get(),
                                 [](const auto& card) { return card->template get<ui::Image>()->texture.get(); }),
              1)
        << "the cards in view share one picture";
    EXPECT_EQ(object("ContentSmall").children().size(), 1U);
    // 20 late and 1000 first entries make 1020. The game's own package is left out, and the small
    // picture belongs to the other list.
    EXPECT_EQ(FBApp::BigAdList.size(), 1020U) << "the lists keep every entry";
}

// The big cards' view is exactly one cell of 300 wide, and the small cards' view of 440 has room
// for four cells of 108. The numbers of pictures expected below follow from these sizes.
const std::string kScrollingScreen = R"(
Canvas:
  Canvas: {}
  children:
    BigCards:
      Widget: {anchor: TopLeft, at: [20, -20], size: [300, 170]}
      children:
        ContentBig: {Grid: {cell: [300, 170], align: Left}, ScrollView: {horizontal: true, vertical: false}}
    SmallCards:
      Widget: {anchor: TopRight, at: [-20, -20], size: [300, 440]}
      children:
        ContentSmall: {Grid: {arrangement: Vertical, cell: [300, 108], align: Top}, ScrollView: {}}
    img_eye: {}
    img_qox: {}
    img_qox_en: {}
    btn_Start: {Button: {at: [0, -300], size: 10}}
Screen: {Featured: {}})";

/// A publisher's list of tens: every entry has its card, and each shows its own picture when scrolled to. Only the
/// cards in and near the view hold pixels, so a longer list costs no more of them.
TEST_F(CardPictures, EveryCardOfAListOfTensShowsItsPictureWhenScrolledToAndOnlyThoseNearTheViewHoldOne) {
    constexpr int kEach = 50;
    FeaturedJson catalogue;
    // Gives each index its own red value, so a card with a neighbour's picture is noticed. The
    // highest, 4 * 49 = 196, still fits into a byte.
    const auto colour = [](int i) { return Pixel{static_cast<std::uint8_t>(4 * i), 90, 200, 255}; };
    for (int i = 0; i < kEach; ++i) {
        for (const char* kind : {"b", "s"}) {
            const std::string name = fmt::format("{}_{}", kind, i);
            // The priority rises with the index, which keeps the cards in the order of i, so
            // child(i) shows picture i.
            catalogue.PACKAGE.push_back({.PRIORITY = i, .IMG_URL = name + ".png"});
            FBApp::curTexture.push_back({name + ".png", CardImage::decode(name, plain_picture(colour(i)))});
        }
    }
    FBApp::curfeaturedJson.set(catalogue);
    FBApp::ready_opening_pictures();  // as loading does: the first few of each list, more than the screen shows
    // A weak pointer watches the texture without keeping it alive. The list alternates b and s, so
    // b_i is at index 2 * i, and b_2 at 4.
    const std::weak_ptr<const Texture> third = FBApp::curTexture[4].texture->picture();  // b_2's
    load(kScrollingScreen);
    // The first frame lets the cards ask for their pictures or drop them, the wait lets the
    // decoding finish, and the last two bring the results to the cards.
    const auto settle = [&] {
        frames(1);
        workers().wait_until_idle();
        frames(2);
    };
    settle();

    const auto holding_pixels = [&](const std::string& content) {
        int holding = 0;
        for (const auto& card : object(content).children()) {
            // A small card has its picture in a child object, a big card is the picture itself.
            const Object& picture = card->find_child("img_smallAd") ? *card->find_child("img_smallAd") : *card;
            // The blank is 2 wide, so anything wider is a decoded picture.
            holding += picture.get<ui::Image>()->texture->width() > 2 ? 1 : 0;
        }
        return holding;
    };
    ASSERT_EQ(object("ContentBig").children().size(), std::size_t{kEach});
    ASSERT_EQ(object("ContentSmall").children().size(), std::size_t{kEach});
    EXPECT_EQ(holding_pixels("ContentBig"), 2) << "the card in view and the next";
    EXPECT_EQ(holding_pixels("ContentSmall"), 9) << "the four in view and the next page";
    EXPECT_TRUE(third.expired()) << "a picture made ready for a card that the screen does not show is let go";
    const std::weak_ptr<const Texture> first = FBApp::curTexture[0].texture->picture();  // b_0's, held by its card
    // Makes sure that the watched texture is the one on the card. Otherwise its end would say
    // nothing about the card letting go.
    ASSERT_EQ(object("ContentBig").child(0).get<ui::Image>()->texture.get(), first.lock().get());

    for (const char* content : {"ContentBig", "ContentSmall"})
        object(content).get<ui::ScrollView>()->scroll_by({-1e6F, 1e6F});
    settle();
    EXPECT_TRUE(first.expired()) << "a card far from the view lets its picture go";
    // As many as at the start: the number depends on the view and not on how far the list has been
    // scrolled.
    EXPECT_EQ(holding_pixels("ContentBig"), 2);
    playtest().display().draw();
    const Image drawn = playtest().display().capture();
    const auto middle_of = [&](const Object& picture) {
        const Vec2 middle = picture.get<ui::Widget>()->screen_rect().centre();
        return drawn.at(static_cast<int>(middle.x), drawn.height - 1 - static_cast<int>(middle.y));
    };
    // The last cards must show the colour of index 49, though they held no picture when the screen
    // opened.
    EXPECT_EQ(middle_of(object("ContentBig").child(kEach - 1)), colour(kEach - 1));
    EXPECT_EQ(middle_of(*object("ContentSmall").child(kEach - 1).find_child("img_smallAd")), colour(kEach - 1));
}

}  // namespace
}  // namespace nw
