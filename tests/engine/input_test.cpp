/*
 * Checks how pushed events and scripted keys become the state that a game reads frame by frame.
 * Events wait for the next frame, and a key or finger shows its beginning for one whole frame
 * before its end, so nothing short is lost. The last test covers how keys are named in different
 * keyboard layouts.
 */
#include "engine/input/input.hpp"

#include <fmt/core.h>

#include "support/game_test.hpp"

namespace nw {

using Inputs = GameTest;

TEST_F(Inputs, APressShorterThanAFrameIsStillSeen) {
    input().push(KeyEvent{Key::Space, true});
    input().push(KeyEvent{Key::Space, false});
    frames(1);
    EXPECT_TRUE(input().went_down(Key::Space) && input().button_went_down("Jump"));
    frames(1);
    EXPECT_TRUE(input().went_up(Key::Space) && !input().held(Key::Space));
}

TEST_F(Inputs, FingersKeepTheirOwnPhasesAndTheFirstIsTheMouse) {
    input().push(FingerEvent{4, TouchPhase::Began, {10, 10}});
    input().push(FingerEvent{7, TouchPhase::Began, {500, 10}});
    input().push(FingerEvent{7, TouchPhase::Moved, {520, 10}});
    input().push(FingerEvent{7, TouchPhase::Ended, {530, 15}});
    frames(1);
    ASSERT_EQ(input().touches().size(), 2U);
    // Finger 7 has already moved and lifted, but its beginning gets a frame of its own.
    EXPECT_EQ(input().touches()[1].phase, TouchPhase::Began);
    frames(1);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input().touches()[1].phase, TouchPhase::Ended);
    // Move and lift arrive as one step: from (500, 10) to (530, 15).
    EXPECT_EQ(input().touches()[1].delta, Vec2(30, 5));
    EXPECT_TRUE(input().held(Key::MouseLeft));
    EXPECT_EQ(input().mouse_position(), Vec2(10, 10));
    frames(1);
    EXPECT_EQ(input().touches().size(), 1U);
}

TEST_F(Inputs, AxesEaseAndAPauseLetsGoOfEverything) {
    play("hold A \n frames 9");
    EXPECT_EQ(input().raw_axis("Horizontal"), -1);
    // The raw axis jumps to -1 at once, while the eased one is halfway after 9 frames, which is
    // 0.15 s.
    EXPECT_NEAR(input().axis("Horizontal"), -0.5, 1e-4);
    EXPECT_THROW(input().axis("Sideways"), Fault);

    input().push(FingerEvent{0, TouchPhase::Began, {10, 10}});
    // No release was ever pushed. Going to the background lets go of the key and the finger, and
    // coming back does not restore them.
    play("frames 1 \n background \n foreground \n frames 2");
    EXPECT_FALSE(input().held(Key::A));
    EXPECT_TRUE(input().touches().empty());
}

// A text names a letter key by its place on an American keyboard; it reads as the player's keyboard labels that key.
TEST_F(Inputs, APlaceholderNamesALetterKeyByItsLabelInTheLayout) {
    struct Case {
        const char* keyboard;
        const char* text;
        const char* named;
    };
    // On a French keyboard the key in the place of the American M is labelled with a comma, hence
    // the odd end of the second row. In "{Q {Q}}" only the inner braces enclose just a letter, so
    // the outer pair stays.
    const Case cases[] = {
        {"us", "{W} {A} {S} {D}, {Q}", "W A S D, Q"},
        {"fr", "{W} {A} {S} {D}, {Q}, {M}", "Z Q S D, A, ,"},
        {"de", "{Y} and {Z}: {W}", "Z and Y: W"},
        // Braces that name no letter key are kept, and so is whatever follows them.
        {"fr", "{w} {Shift} {} {Q {Q}} {", "{w} {Shift} {} {Q A} {"},
    };
    for (const Case& each : cases) {
        play(fmt::format("device keyboard {}", each.keyboard));
        EXPECT_EQ(input().naming_keys(each.text), each.named) << each.keyboard << ": " << each.text;
    }
    // The last case left the keyboard at fr, so setting fr again must not count.
    const int changes = input().layout_changes();
    play("device keyboard fr");
    EXPECT_EQ(input().layout_changes(), changes) << "the same layout again is no change";
    play("device keyboard de");
    EXPECT_EQ(input().layout_changes(), changes + 1);
    EXPECT_EQ(input().key_label(Key::Z), "Y");
    // A key that is no letter keeps its own name in any layout.
    EXPECT_EQ(input().key_label(Key::LeftShift), "LeftShift");
}

}  // namespace nw
