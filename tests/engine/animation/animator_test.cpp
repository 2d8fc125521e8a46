/*
 * Drives one object through a small state machine and reads the outcome from its position. Idle
 * has no clip, Walk and Run hold x at 1 and 3, and Flinch raises y from 0 to 1, so that a position
 * shows both the state and how far a fade or clip has come. Parameters set by a test take effect
 * in the fixed steps after it, each 0.02 seconds long.
 */
#include "engine/animation/animator.hpp"

#include "support/level_blocks.hpp"

namespace nw {
namespace {

class AnimatorTest : public GameTest {
protected:
    AnimatorTest() {
        write_asset("ghost.yaml", R"(
clips:
  Walk: {wrap: Loop, position: {0: [1, 0, 0]}}
  Run: {wrap: Loop, position: {0: [3, 0, 0]}}
  Flinch: {ease: Linear, position: {0: 0, 1: [0, 1, 0]}}
parameters: {Moving: false, Pace: 0, Hit: trigger}
fade: 0.4
states:
  Idle: {clip: none, to: {Walk: Moving}}
  Walk: {to: {Run: Moving and Pace > 2, Idle: not Moving}}
  Run: {to: {Walk: not Moving or Pace < 2}}
  Flinch: {to: {Idle: end}}
  Recover: {clip: Flinch, speed: -2}
any: {Flinch: {when: Hit, fade: 0}}
)");
        load("Ghost: {Animator: {controller: ghost.yaml}}");
    }

    Animator& animator() { return on<Animator>("Ghost"); }
    Vec3 position() { return object("Ghost").position(); }
};

TEST_F(AnimatorTest, FollowsItsParametersAndFadesBetweenStates) {
    EXPECT_EQ(animator().state_name(), "Idle");
    animator().set_bool("Moving", true);
    fixed_steps(25);
    EXPECT_EQ(animator().state_name(), "Walk");

    animator().set_float("Pace", 3);
    fixed_steps(10);
    EXPECT_EQ(animator().state_name(), "Run");
    // Ten steps are half of the 0.4 second fade, and halfway from 1 to 3 is 2.
    EXPECT_NEAR(position().x, 2, 0.001);

    animator().set_bool("Moving", false);
    // Each step takes one transition, Run to Walk and then Walk to Idle. Every fade starts from
    // the pose reached so far and covers 0.02 / 0.4 = 5% in its first step: from 2 to 1.95, then
    // to about 1.85.
    fixed_steps(2);
    EXPECT_EQ(animator().state_name(), "Idle");
    EXPECT_NEAR(position().x, 1.85, 0.01) << "a fade that is cut short must not jump";
    fixed_steps(25);
    EXPECT_EQ(position(), Vec3(0));
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndStartsItsStateOver) {
    animator().speed = 2;
    for (int hit = 0; hit < 2; ++hit) {
        animator().set_trigger("Hit");
        fixed_steps(10);
        // At speed 2, ten steps play 0.4 seconds of the clip. The second hit reads 0.4 again, not
        // 0.8, because the state starts over. A trigger that stayed set would restart it in each
        // step.
        EXPECT_NEAR(position().y, 0.4, 0.001);
    }
    // Another 0.68 seconds of the clip pass its end at 1, which leads back to Idle.
    fixed_steps(17);
    EXPECT_EQ(animator().state_name(), "Idle");
}

TEST_F(AnimatorTest, PlaysAStateByNameAndStartsOverWhenHidden) {
    animator().play("Recover");
    fixed_steps(5);
    // A negative speed starts at the clip's end: 1 - 2 * 0.1 = 0.8.
    EXPECT_NEAR(position().y, 0.8, 0.001);

    animator().set_bool("Moving", true);
    object("Ghost").hide();
    object("Ghost").show();
    // Hiding resets the parameters too. Were Moving still true, this step would lead to Walk.
    fixed_steps(1);
    EXPECT_EQ(animator().state_name(), "Idle");
    EXPECT_EQ(position(), Vec3(0));
}

TEST_F(AnimatorTest, UnknownNamesAreFaults) {
    EXPECT_THROW(animator().play("Fly"), Fault);
    EXPECT_THROW(animator().set_bool("Flying", true), Fault);
    // In turn: no clip of the state's own name, an unknown target state, an unknown parameter, and
    // a condition that breaks off.
    for (const char* state : {"{}", "{clip: none, to: {Fly: end}}", "{clip: none, to: {Idle: Flying}}",
                              "{clip: none, to: {Idle: end and}}"}) {
        EXPECT_THROW(load(std::string("Bad: {Animator: {controller: {states: {Idle: ") + state + "}}}}"), DataFault)
            << state;
    }
}

}  // namespace
}  // namespace nw
