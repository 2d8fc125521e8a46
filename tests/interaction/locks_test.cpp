/*
 * Checks the dial pads, the bomb, the final gate and the bare player's range check. A
 * KeshLockActivator carries the locked state and the win and lose events, while the KeshDialPad
 * beneath it carries the notes, the rounds and the buttons; the tests read both to learn what a
 * win, a failure or leaving keeps and forgets. A finished pad stays on screen for a moment, so
 * many scripts wait for it to hide before they use the lock again.
 */
#include "engine/animation/animator.hpp"
#include "engine/ui/button.hpp"
#include "ingame/health_manager.hpp"
#include "interaction/locks/dial_pad.hpp"
#include "interaction/locks/lock_activator.hpp"
#include "ward_test.hpp"

namespace nw {
namespace {

class Locks : public WardTest {
protected:
    KeshDialPad& pad(const std::string& lock) { return on<KeshDialPad>(lock + "/Pad"); }
    KeshLockActivator& activator(const std::string& lock) { return on<KeshLockActivator>(lock); }
    Tavo_HealthManager& life() { return on<Tavo_HealthManager>("Player"); }
    void enter_code() { play("tap Key4 \n tap Key0 \n tap Key8 \n tap Key7"); }
};

TEST_F(Locks, PressesAfterAWinAreIgnoredAndAnOpenLockOnlyRepeatsItsEvents) {
    enter_ward();
    int wins = 0;
    activator("CodePad").winEvents.listen(ray(), [&] { ++wins; });
    use("CodePad");
    enter_code();
    // Calling the pad directly goes past the button, so the pad itself has to refuse the press.
    // Neither this nor Leave may replace the ✔ or raise a second win.
    pad("CodePad").PressButton(pad("CodePad").dialButtons[1]);
    play("tap Leave \n expect text Screen ✔ \n wait 2");
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(activator("CodePad").isLocked);

    // The lock is open by now: the events run again, but the pad stays away.
    use();
    EXPECT_EQ(wins, 2);
    EXPECT_FALSE(object("CodePad/Pad").shown());
}

TEST_F(Locks, AFailedPadAsksForWhatItHadGrownUntilThePlayerLeaves) {
    enter_ward();
    KeshDialPad& memory = pad("MemoryPad");
    use("MemoryPad");
    // Two rounds dialled correctly grow the sequence from one note to three; the wrong note then
    // fails the attempt with three notes stored.
    play("dial MemoryPad 2 \n dial MemoryPad wrong \n until 1.1 hidden MemoryPad/Pad");
    const List<int> played = memory.sequence;
    ASSERT_EQ(played.count(), 3);

    // Opened again, it plays nothing and takes the three notes at once.
    play("frames 2");
    use();
    ASSERT_TRUE(object("MemoryPad/Pad").shown());
    EXPECT_TRUE(on<ui::Button>("MemoryPad/Pad/Case/Keys/Key1").interactable);
    play("expect text MemoryPad/Pad/Case/Screen \"♪ ×3\"");
    EXPECT_EQ(memory.sequence, played);
    EXPECT_EQ(memory.roundsCount, 1);

    // Leaving a failed attempt forgets the notes, and a new game begins with one.
    play("dial MemoryPad wrong \n tap MemoryPad/Pad/Case/Leave");
    EXPECT_TRUE(memory.sequence.empty());
    EXPECT_EQ(memory.sequenceIndex, 0);
    EXPECT_EQ(on<Animator>("MemoryPad/Pad").state_name(), "Deactivate");
    play("until 1.1 hidden MemoryPad/Pad \n wait 0.5");
    use();
    // A new game first plays its note and keeps the keys locked meanwhile, unlike the reopened pad
    // above, whose keys worked at once.
    EXPECT_FALSE(on<ui::Button>("MemoryPad/Pad/Case/Keys/Key1").interactable);
    EXPECT_EQ(memory.sequence.count(), 1);
    play("dial MemoryPad \n until 1.1 shown Prize");
}

TEST_F(Locks, ACodeWithMoreRoundsKeepsGrowingAfterAFailure) {
    enter_ward();
    KeshDialPad& code = pad("CodePad");
    // With one round the four-digit code would win here. A second round adds a note instead, which
    // makes five.
    code.rounds = 2;
    use("CodePad");
    enter_code();
    ASSERT_EQ(code.sequence.count(), 5);
    const List<int> grown = code.sequence;
    play("call CodePad/Pad:KeshDialPad.FailSequence \n wait 1.1");
    use();
    EXPECT_EQ(code.sequence, grown);
    EXPECT_TRUE(on<ui::Button>("CodePad/Pad/Case/Keys/Key1").interactable);

    // Leaving forgets even the code, and the keys take nothing more while the pad closes.
    play("tap CodePad/Pad/Case/Leave");
    EXPECT_TRUE(code.sequence.empty());
    EXPECT_FALSE(on<ui::Button>("CodePad/Pad/Case/Keys/Key1").interactable);
    // Goes past the disabled button once more: a press while the pad closes must not disturb it.
    code.PressButton(code.dialButtons[1]);
    play("until 1.1 hidden CodePad/Pad");
}

TEST_F(Locks, ABlowDuringPlaybackFailsTheAttemptOnceAndDoesNoHarm) {
    enter_ward();
    int losses = 0;
    activator("MemoryPad").loseEvents.listen(ray(), [&] { ++losses; });
    // Keeps the failed pad open past the second blow, which falls a second after the first. That
    // blow then meets an attempt already lost, and the loss count must stay at 1.
    pad("MemoryPad").deactivateDelay = 3;
    use("MemoryPad");
    for (int blows = 0; blows < 2; ++blows) {
        life().ScreenOneDamage = true;
        wait(1);
        // The flag has to be taken back by the game, or the blow would still harm the player.
        EXPECT_FALSE(life().ScreenOneDamage);
    }
    EXPECT_FALSE(on<ui::Button>("MemoryPad/Pad/Case/Keys/Key1").interactable);
    // Two seconds have passed since the first blow, so this goes beyond the delay of three and the
    // closing too.
    wait(3);
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(object("Touchpad").shown());
}

TEST_F(Locks, AGameOverFailsAnOpenPad) {
    enter_ward();
    use("CodePad");
    state().b_GameOver = true;
    play("frames 1 \n expect text Screen ✘ \n until 1.1 hidden CodePad/Pad");
}

TEST_F(Locks, TheKeyThatOpensAPadAlsoLeavesIt) {
    enter_ward();
    face("CodePad");
    play("key E \n wait 2 \n expect shown CodePad/Pad \n key E \n until 1.1 hidden CodePad/Pad");
    // The press that closed the pad must not open it again, and the walk shows that the player can
    // move once more.
    play("wait 0.5 \n expect hidden CodePad/Pad \n walk Start");
}

TEST_F(Locks, ThePlayerIsStoodWhereTheDummyIs) {
    enter_ward();
    Object& dummy = object("Start");
    // Tilted as well as turned, so the camera has to take over the pitch and not just the heading.
    dummy.set_euler({20, 90, 0});
    activator("CodePad").playerDummy = &dummy;
    use("CodePad");
    EXPECT_LT(glm::length(object("Player").position()), 0.1);
    EXPECT_LT(angle_between(object("CamHolder/Camera").forward(), dummy.forward()), 1);
}

TEST_F(Locks, ADefusedBombGoesQuietlyEitherWay) {
    // The bomb has to vanish with the setting on or off, and full health shows that it did not go
    // off on the way.
    for (const bool animated : {true, false}) {
        enter_ward();
        activator("Charge").b_Animations_End_Run = animated;
        use("Bomb");
        play("dial Bomb \n until 1.1 gone Bomb \n wait 1 \n expect shown HandGrab_Set \n walk Start");
        EXPECT_EQ(life().health, life().maxHealth);
    }
}

TEST_F(Locks, TheBombsOneHitLandsAtAnyFrameRate) {
    // A blast that struck once per frame, or fell between two steps, would give a different health
    // at some of these rates. Exactly one hit takes 3 to 2 and also pushes the player back from x
    // 4.8.
    for (const int fps : {10, 16, 30, 32, 50, 60, 64, 144}) {
        restart({.fps = fps});
        enter_ward();
        life().health = life().maxHealth = 3;
        play("place Player 4.8,0,0.5 \n call Bomb:KeshExplosive.Detonate \n wait 2 \n expect gone Bomb");
        EXPECT_EQ(life().health, 2) << fps;
        EXPECT_LT(object("Player").position().x, 4.5) << fps;
    }
}

TEST_F(Locks, TheFinalGateCanBeWonAfterAFailureAndKeepsTheHudAway) {
    enter_ward();
    play("place Player 4.8,0,6");
    use("GatePad");
    play("dial GatePad 3 \n dial GatePad wrong \n wait 1.1");
    use();
    // The scene changes a little after the win, between 0.7 and about 1 second. In that gap the
    // interface must stay hidden instead of coming back as it does after other pads.
    play("dial GatePad \n wait 0.7 \n expect scene test_ward \n expect hidden InteractionRay");
    play("expect hidden Touchpad \n expect field Player:Grel_Hiding.Hiding true \n until 0.3 scene outside");
}

TEST_F(Locks, TheBarePlayerUsesWhatIsInRangeOfItsHead) {
    // Range is the point here: at z 9 the switch gives no icon and ignores the button, at z 3 it
    // answers.
    load(R"(
Visitor: {Rigidbody: {kinematic: true}, KeshDemoPlayer_Check: {playerHead: Visitor, activateFunction: GObjectShow_true}}
Switch: {position: [0, 0, 9], BoxCollider: {}, MemoTouchHide: {GObject_Show: [Lamp]}}
Lamp: {active: false}
)");
    play(R"(
        key MouseLeft
        expect field Visitor:KeshDemoPlayer_Check.showIcon false
        expect hidden Lamp
        place Switch 0,0,3
        wait 0.1
        expect field Visitor:KeshDemoPlayer_Check.showIcon true
    )");
    // It looks for the press in the fixed step, which not every frame has.
    play("key MouseLeft \n frames 1 \n key MouseLeft \n expect shown Lamp");
}

}  // namespace
}  // namespace nw
