/*
 * Plays clips through a mixer that renders into memory and judges the sound by the energy that
 * reaches each ear. listen advances the game frame by frame and renders each frame's share of
 * samples, and load_source builds the scene of one listener and one source that it hears. Tests
 * that measure sound first restart the game with SoundOutput::Memory, while the one about playing
 * goes without it and asks only for the source's state.
 */
#include <fmt/core.h>

#include "engine/audio/mixer.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

constexpr const char* kShortClip = "sounds/doors/steel_slam.ogg";
constexpr const char* kStreamedClip = "sounds/girl/humming.ogg";

}  // namespace

class Audio : public GameTest {
protected:
    /// The energy in the left and the right ear over that many frames.
    Vec2 listen(int frame_count) {
        Vec2 energy{0};
        for (int frame = 0; frame < frame_count; ++frame) {
            frames(1);
            const std::vector<float> samples = mixer().render(playtest().frame_time());
            // Samples are interleaved, so the parity of the index picks the ear: even ones add to
            // x, odd ones to y.
            for (std::size_t i = 0; i < samples.size(); ++i) energy[static_cast<int>(i % 2)] += samples[i] * samples[i];
        }
        return energy;
    }

    void load_source(const char* clip, const std::string& position, const std::string& fields = "") {
        // Turned by 90 degrees about y, the listener faces +x, which puts a source at positive z
        // on its left.
        load(
            fmt::format("Ears: {{rotation: [0, 90, 0], AudioListener: }}\n"
                        "Source: {{position: {}, AudioSource: {{clip: {}, autoplay: true, positional: true, {}}}}}",
                        position, clip, fields));
    }
};

TEST_F(Audio, PlaceDistanceAndMuteAreHeard) {
    restart({.game = {.sound = SoundOutput::Memory}});
    const auto hear = [this](const std::string& position, const std::string& fields = "") {
        // The empty scene is rendered for 30 frames so that a rest of the sound before does not
        // count in the next measurement.
        load("");
        listen(30);
        load_source(kShortClip, position, fields);
        return listen(30);
    };
    const Vec2 on_the_left = hear("[0, 0, 2]");
    EXPECT_GT(on_the_left.x, 4 * on_the_left.y);
    EXPECT_LT(hear("[0, 0, 10]").x, on_the_left.x / 10);
    // A millionth of the energy is a thousandth of the amplitude.
    EXPECT_LT(hear("[0, 0, 25]").x, on_the_left.x / 1e6);
    EXPECT_LT(hear("[0, 0, 2]", "mute: true").x, on_the_left.x / 1e6);
}

TEST_F(Audio, AStreamedLoopGoesOnPastItsEnd) {
    restart({.game = {.sound = SoundOutput::Memory}});
    load_source(kStreamedClip, "[1, 0, 0]", "loop: true");
    // The second round starts about where the clip runs out, so it has the same energy only if the
    // loop goes on.
    const int one_round = playtest().frames_in(on<AudioSource>("Source").clip->length());
    const float first = listen(one_round).x;
    EXPECT_GT(first, 1);
    EXPECT_NEAR(listen(one_round).x, first, first / 20);
}

TEST_F(Audio, PlayingFollowsTheClipsLengthWithoutASoundCardAndWhilePaused) {
    load_source(kShortClip, "0", "pitch: 2");
    AudioSource& source = on<AudioSource>("Source");
    set_time_scale(0);
    // Pitch 2 halves the playing time: a clip of 2 s still plays after 0.95 s and is over after
    // 1.05 s, even at time scale 0.
    wait(source.clip->length() / 2 - 0.05F);
    EXPECT_TRUE(source.playing());
    wait(0.1F);
    EXPECT_FALSE(source.playing());

    source.play_one_shot(source.clip);
    EXPECT_TRUE(source.playing());
    object("Source").hide();
    EXPECT_FALSE(source.playing());
}

TEST_F(Audio, ABrokenFileIsAnErrorThatNamesIt) {
    for (const char* clip : {kShortClip, kStreamedClip}) {
        const std::string whole = resources().read(clip);
        // The subtraction is unsigned, so both clips have to be longer than 500 bytes.
        for (const std::size_t size : {std::size_t{0}, std::size_t{100}, whole.size() - 500}) {
            write_asset("cut.ogg", whole.substr(0, size));
            try {
                resources().load<SoundClip>("cut.ogg");
                ADD_FAILURE() << clip << " was taken with " << size << " bytes";
                resources().release_unused();
            } catch (const Fault& fault) {
                EXPECT_TRUE(std::string_view(fault.what()).starts_with("cut.ogg: "));
            }
        }
    }
}

}  // namespace nw
