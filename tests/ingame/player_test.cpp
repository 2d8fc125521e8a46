/*
 * Covers the player's side of the hall: walking, looking, pointer capture, the joystick, damage,
 * healing and the spectator mode. Tests named Moving run at three frame rates because their
 * results depend on summing small steps; those named Player run once. Nearly all begin with
 * enter_empty_hall, which waits out the intro and hides Chaser, so that no change in health or
 * position can come from him. Events pushed into input() take effect when a frame runs, hence the
 * frames calls between a push and a check.
 */
#include "engine/input/input.hpp"
#include "engine/ui/image.hpp"
#include "hall_test.hpp"
#include "ingame/stamina_manager.hpp"
#include "ingame/touch_look.hpp"
#include "kits/first_person/first_person_controller.hpp"
#include "kits/touch/virtual_joystick.hpp"

namespace nw {
namespace {

using Player = HallTest;
using Moving = HallAtAnyRate;
INSTANTIATE_TEST_SUITE_P(Fps, Moving, testing::Values(30, 40, 60), testing::PrintToStringParamName());

TEST_P(Moving, TheKeysWalkAndRunUntilTheBreathIsGone) {
    enter_empty_hall();
    const auto& legs = on<FirstPersonController>("Player");
    play("place Player Open \n hold W \n wait 2 \n expect position Player 0,0,14.45 0.1");

    // Running at 4.6 must last 9.8 seconds and be over by 10.4, when the speed is back to the
    // walking 2.3 although LeftShift is still held.
    play("hold LeftShift \n wait 9.8 \n expect shown StaminaBarSet");
    EXPECT_NEAR(legs.ground_speed(), 4.6F, 0.01F);
    wait(0.6F);
    EXPECT_NEAR(legs.ground_speed(), 2.3F, 0.01F) << "out of breath";
    wait(2);
    EXPECT_FALSE(legs.isRunning) << "the first few points must not set off a stutter";

    play("release W \n release LeftShift \n wait 0.3");
    EXPECT_EQ(legs.velocity(), Vec3(0));
    play("until 10 hidden StaminaBarSet");
}

TEST_P(Moving, TheSameHandMovementTurnsTheViewEquallyFar) {
    enter_empty_hall();
    // One step per frame makes the gesture last one second at any rate, while its total length
    // stays the same.
    const int steps = GetParam();
    // The casts matter: whole-number division would give 0 for every step but the last.
    const auto share = [&](int step) { return static_cast<float>(step) / static_cast<float>(steps); };
    input().push(FingerEvent{0, TouchPhase::Began, {700, 400}});
    for (int step = 1; step <= steps; ++step) {
        frames(1);
        input().push(FingerEvent{0, TouchPhase::Moved, Vec2(700, 400) + Vec2(360, 90) * share(step)});
    }
    // The loop pushes its last move after its last frame, so this frame lets that move count
    // before the finger is lifted. In all, 360 by 90 pixels turn the view by 60 and 15 degrees, or
    // 6 pixels a degree.
    frames(1);
    input().push(FingerEvent{0, TouchPhase::Ended, {1060, 490}});
    frames(2);
    EXPECT_NEAR(object("Player").euler().y, 60, 0.1F);
    EXPECT_NEAR(on<FirstPersonExample_Cam>("Player").rotation, 15, 0.1F);

    for (int step = 0; step < steps; ++step) {
        // Mouse events carry the motion since the last one, not a position, so every step sends
        // the same share. The 500 across add 54 degrees to the 60 already turned, while the 5000
        // down run into the limit of 60.
        input().push(MouseEvent{.motion = Vec2(500, 5000) * share(1)});
        frames(1);
    }
    EXPECT_NEAR(object("Player").euler().y, 114, 0.1F);
    EXPECT_EQ(on<FirstPersonExample_Cam>("Player").rotation, 60);
}

TEST_P(Moving, ScriptsSteerRoundAWallAndAim) {
    enter_empty_hall();
    play("walk Corner \n run Open \n expect position Player 0,0,10 0.6 \n walk Sign \n look Sign");
    const Object& camera = object("CamHolder/Camera");
    EXPECT_LT(angle_between(camera.forward(), object("Sign").position() - camera.position()), 1);
}

TEST_F(Player, ThePointerIsCapturedOnlyDuringPlay) {
    // The calls below build on one another: each script starts from the state that the one before
    // it left, so their order can't be changed.
    const auto captured_after = [&](const std::string& script) {
        play(script + "\n wait 0.2");
        return input().pointer_captured();
    };
    EXPECT_FALSE(captured_after("scene long_hall"));
    EXPECT_TRUE(captured_after("hide Chaser \n wait 10"));
    EXPECT_FALSE(captured_after("hold Tab"));
    EXPECT_TRUE(captured_after("release Tab"));
    EXPECT_FALSE(captured_after("key Escape"));
    EXPECT_TRUE(captured_after("tap Touchpad"));
    EXPECT_FALSE(captured_after("tap Btn_Quit"));
    EXPECT_TRUE(captured_after("tap Btn_Stay"));
    EXPECT_FALSE(captured_after("show ResultMenu"));
}

TEST_F(Player, TheJoystickAppearsUnderTheFingerAndFollowsItUpToItsRim) {
    enter_empty_hall();
    auto& stick = on<Tavo_VirtualJoystick>("Joystick");
    const Vec2 home{150, 200};
    const auto input_at = [&](TouchPhase phase, Vec2 offset) {
        input().push(FingerEvent{0, phase, home + offset});
        frames(1);
        return stick.InputVector();
    };
    EXPECT_EQ(input_at(TouchPhase::Began, {0, 0}), Vec2(0));
    EXPECT_LT(glm::distance(stick.background->screen_rect().centre(), home), 0.5F);
    // Half the reach gives 0.5, and a finger 400 pixels away still gives a vector of length 1.
    EXPECT_NEAR(input_at(TouchPhase::Moved, {stick.reach() / 2, 0}).x, 0.5F, 0.001F);
    EXPECT_EQ(input_at(TouchPhase::Moved, {0, 400}), Vec2(0, 1));
    EXPECT_EQ(input_at(TouchPhase::Ended, {0, 400}), Vec2(0));
    play("expect shown Stick \n until 3 hidden Stick");
}

TEST_F(Player, OnlyAnArmedHitHurtsAndItsFlashFades) {
    enter_empty_hall();
    life().health = life().maxHealth = 100;
    life().DecreaseHealth_OneDamage(10);
    play("frames 1 \n expect hidden DamageImage");

    // Arming lasts for one hit. Of the three hits of 10 in this test only the first after this
    // line counts, so health ends at 90 and not at 80 or 70.
    life().ScreenOneDamage = true;
    life().DecreaseHealth_OneDamage(10);
    life().DecreaseHealth_OneDamage(10);
    EXPECT_EQ(life().health, 90);
    play("wait 0.1 \n expect shown DamageImage");
    EXPECT_GT(angle_between(object("CamHolder").local_rotation(), kNoRotation), 3) << "the kick-back";
    play("until 5 hidden DamageImage");
}

TEST_F(Player, AFallCostsByItsLengthAtAnyAltitude) {
    enter_empty_hall();
    for (const float ground : {0.0F, 200.0F}) {
        life().health = life().maxHealth = 100;
        // Floor and player are raised by the same amount, so the drop is equal in both passes and
        // must cost the same 25 points. A cost worked out from the height above zero would fail at
        // 200.
        object("Floor").set_position({0, ground - 0.5F, 35});
        object("Player").set_position({0, ground + 15.5F, 10});
        wait(3);
        EXPECT_EQ(life().health, 75) << ground;
    }
}

TEST_F(Player, SpikesHurtTwiceASecondUntilTheyAreLeft) {
    enter_empty_hall();
    life().health = life().maxHealth = 100;
    // Losing 3 points in 1.8 seconds fits hits at 0.5, 1.0 and 1.5 seconds; one more at first
    // touch would leave 96.
    play(R"(
        spawn Spikes BoxCollider Tavo_D_Spikes
        place Spikes 0,-0.45,10
        place Player 0,0.05,10
        wait 1.8
        expect field Player:Tavo_HealthManager.health 97
        place Player Corner
        wait 2
        expect field Player:Tavo_HealthManager.health 97
    )");
}

TEST_F(Player, RegenerationHealsTheLivingUpToTheirMaximum) {
    enter_empty_hall();
    life().maxHealth = 100;
    life().health = 50;
    life().Regeneration = true;
    life().RegenerationSpeed = 10;
    // At 10 points a second, 2 seconds bring 50 to 70, and the extra 0.05 leaves room for the last
    // step. Four more seconds would reach 110 without the limit.
    wait(2.05F);
    EXPECT_EQ(life().health, 70);
    wait(4);
    EXPECT_EQ(life().health, 100);
    life().DecreaseHealth(100);
    wait(1);
    EXPECT_EQ(life().health, 0);
}

TEST_F(Player, ASpectatorHasNoStaminaBarAndDoesNotDie) {
    enter_empty_hall();
    // The hit is held back, not forgotten: GameOver arrives in the first frame after playerType is
    // set back. StaminaMaster is shown by hand to prove that a spectator's frame hides it again.
    play(R"(
        set Player:Tavo_StaminaManager.currentStamina 10
        call Player:Tavo_StaminaManager.IncreaseStaminaByAmount 20
        set Player:Tavo_PlayerMovement.playerType spectator
        call Player:Tavo_HealthManager.DecreaseHealth 1
        frames 2
        show StaminaMaster
        frames 1
        expect hidden StaminaMaster
        expect not event GameOver
        expect field Player:Tavo_StaminaManager.currentStamina 30
        set Player:Tavo_PlayerMovement.playerType rigidBodyPlayer
        frames 1
        expect event GameOver
    )");
    EXPECT_TRUE(object("StaminaMaster").active());
}

}  // namespace
}  // namespace nw
