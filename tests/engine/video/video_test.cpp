/*
 * Plays short films in a staged scene and checks the hue at the picture's centre, how often the
 * end was reported, and what was logged. player() stages a new scene and counts its end events in
 * ends_, which carries on across calls until a test resets it.
 */
#include "../render/picture_test.hpp"
#include "engine/video/video_player.hpp"

namespace nw {
namespace {

/// The fixture is square and lasts a second: red, then blue, then a last white frame. Repeated frames are left out.
class Video : public PictureTest {
protected:
    VideoPlayer& player(const std::string& file) {
        stage("Film: {VideoPlayer: {file: " + file + "}}");
        auto& player = on<VideoPlayer>("Film");
        player.on_end.listen(player, [this] { ++ends_; });
        return player;
    }

    std::string centre() {
        draw();
        return hue(picture_.at(160, 90));
    }

    int ends_ = 0;
};

TEST_F(Video, PlaysByTheClockAndEndsOnce) {
    VideoPlayer& film = player("media/red_then_blue.ogv");
    EXPECT_EQ(centre(), "");
    film.play();
    wait(0.3F);
    EXPECT_EQ(centre(), "r");
    // The film is square and the screen is wider, so its sides must stay bare.
    EXPECT_EQ(hue(picture_.at(20, 90)), "") << "stretched out of shape";
    wait(0.5F);
    EXPECT_EQ(centre(), "b");
    EXPECT_EQ(ends_, 0);
    wait(1);
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(logged("cut short"));

    film.play();
    // Playing again shows the first picture at once, with no wait in between.
    EXPECT_EQ(centre(), "r");
    film.stop();
    wait(2);
    EXPECT_EQ(centre(), "");
    // Stopping clears the picture and does not count as reaching the end.
    EXPECT_EQ(ends_, 1);
}

TEST_F(Video, OneThatCannotBePlayedSaysWhyAndEnds) {
    write_asset("empty.ogv", "");
    write_asset("text.ogv", "no video");
    // The first 300 bytes begin like a real film but hold too little to play.
    write_asset("cut.ogv", resources().read("media/red_then_blue.ogv").substr(0, 300));
    for (const std::string file : {"missing.ogv", "empty.ogv", "text.ogv", "cut.ogv"}) {
        ends_ = 0;
        player(file).play();
        frames(2);
        EXPECT_EQ(ends_, 1) << file;
        EXPECT_TRUE(logged(file));
    }
}

TEST_F(Video, OneCutShortSaysSoAndEndsWhereItBreaksOff) {
    const std::string whole = resources().read("media/red_then_blue.ogv");
    write_asset("short.ogv", whole.substr(0, whole.size() - 100));
    player("short.ogv").play();
    // The cut is noticed on play(), before the film gets there.
    EXPECT_TRUE(logged("short.ogv is cut short"));
    wait(0.2F);
    EXPECT_EQ(centre(), "r");
    EXPECT_EQ(ends_, 0);
    wait(1);
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(centre(), "r") << "the last picture stays";
}

}  // namespace
}  // namespace nw
