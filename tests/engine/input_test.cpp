#include "engine/input/input.hpp"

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
    EXPECT_EQ(input().touches()[1].phase, TouchPhase::Began);
    frames(1);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input().touches()[1].phase, TouchPhase::Ended);
    EXPECT_EQ(input().touches()[1].delta, Vec2(30, 5));
    EXPECT_TRUE(input().held(Key::MouseLeft));
    EXPECT_EQ(input().mouse_position(), Vec2(10, 10));
    frames(1);
    EXPECT_EQ(input().touches().size(), 1U);
}

TEST_F(Inputs, AxesEaseAndAPauseLetsGoOfEverything) {
    play("hold A \n frames 9");
    EXPECT_EQ(input().raw_axis("Horizontal"), -1);
    EXPECT_NEAR(input().axis("Horizontal"), -0.5, 1e-4);
    EXPECT_THROW(input().axis("Sideways"), Fault);

    input().push(FingerEvent{0, TouchPhase::Began, {10, 10}});
    play("frames 1 \n background \n foreground \n frames 2");
    EXPECT_FALSE(input().held(Key::A));
    EXPECT_TRUE(input().touches().empty());
}

}  // namespace nw
