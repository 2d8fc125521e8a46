/*
 * Checks how the chaser notices, follows, strikes and loses the player in the long hall. The tests
 * place or walk the two, let time pass within limits, and read her script's flags, her agent's
 * speed and the game's events. The cases that depend on distances per frame or on short delays run
 * at several frame rates, the others at one. Extra scenes include the hall and add a curtain, a
 * wall or doors in her way.
 */
#include "ingame/chaser.hpp"

#include <gmock/gmock.h>

#include "engine/animation/animator.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "hall_test.hpp"

namespace nw {
namespace {

using Chaser = HallTest;
using Hunt = HallAtAnyRate;
// Runs the Hunt cases at 30, 40 and 60 frames per second, and the rate becomes part of each test's
// name.
INSTANTIATE_TEST_SUITE_P(Fps, Hunt, testing::Values(30, 40, 60), testing::PrintToStringParamName());

// The strike sets the damage flag first and health is still 1 after 0.4 seconds; the game is over
// by 0.65. Afterwards she has to walk on at less than 1.5, not slide along at the pace of the
// chase.
TEST_P(Hunt, SheKillsAVisiblePlayerHalfASecondAfterHerStrike) {
    enter_hall();
    play(R"(
        walk Open
        until 30 field Chaser:Grel_Enemy.followingPlayer true
        until 6 field Player:Tavo_HealthManager.ScreenOneDamage true
        wait 0.4
        expect field Player:Tavo_HealthManager.health 1
        until 0.25 event GameOver
        wait 0.5
    )");
    EXPECT_EQ(on<Animator>("Chaser").state_name(), "Walk") << "she walks off, and does not glide";
    EXPECT_LT(on<NavAgent>("Chaser").speed, 1.5F) << "struck in place, she takes up her round afresh";
    play("until 6.1 shown ResultMenu");
}

TEST_P(Hunt, RunningEscapesHerAndWalkingDoesNot) {
    // Both halves start from this same position, three metres ahead of her with W held down, so
    // the outcome depends on LeftShift alone. Placing the two again resets the distance for the
    // second half.
    const std::string close_behind = R"(
        place Player -4,0,19
        place Chaser -4,0,16
        until 0.2 field Chaser:Grel_Enemy.followingPlayer true
        hold W
    )";
    enter_hall();
    play(close_behind + R"(
        hold LeftShift
        until 8 field Chaser:Grel_Enemy.followingPlayer false
        expect field Player:Tavo_HealthManager.health 1
        release LeftShift
    )");
    play(close_behind + "until 10 event GameOver");
}

// Her charge begins and her step ends within one frame's stride of her two distances.
TEST_P(Hunt, HerStrikeChargesFromTwoPointEightMetresAndSheStopsToDeliverItAtOnePointEight) {
    // A threshold is noticed at the first frame after she crosses it, so the measured distance may
    // fall short by up to one stride: at 30 frames 3.7 / 30 = 0.12, which allows 2.68 to 2.8 for
    // the charge.
    const float stride = 3.7F / static_cast<float>(GetParam());  // Her fastest run, in one frame.
    enter_hall();
    play(R"(
        place Player -4,0,23
        place Chaser -4,0,16
        until 0.2 field Chaser:Grel_Enemy.followingPlayer true
    )");
    const auto& girl = on<Grel_Enemy>("Chaser");
    const auto& legs = on<NavAgent>("Chaser");
    const auto& feet = on<AudioSource>("Feet");
    float charged_from = 0, stopped_at = 0, highest_pitch = 0;
    bool ran = false;
    // Goes frame by frame for at most four seconds and ends when the strike lands. A plain wait
    // would miss the frames in which she crosses the two distances.
    for (int frame = playtest().frames_in(4); frame > 0 && !life().ScreenOneDamage; --frame) {
        frames(1);
        // The pitch is taken only while a step sounds, since a silent source says nothing about
        // what is heard.
        if (feet.playing()) highest_pitch = std::max(highest_pitch, feet.pitch);
        ran = ran || (girl.run && feet.playing());
        // Zero means not recorded yet, so the first frame of the charge is kept and later ones
        // don't overwrite it. The stop below works the same way, with her agent being switched off
        // as the sign.
        if (charged_from == 0 && girl.attackTimer > 0) charged_from = girl.distance;
        if (stopped_at == 0 && !legs.enabled()) stopped_at = girl.distance;
    }
    EXPECT_TRUE(life().ScreenOneDamage);
    EXPECT_THAT(charged_from, testing::AllOf(testing::Le(2.8F), testing::Gt(2.8F - stride)));
    EXPECT_THAT(stopped_at, testing::AllOf(testing::Lt(1.8F), testing::Gt(1.8F - stride)));
    EXPECT_TRUE(ran);
    EXPECT_EQ(highest_pitch, 1) << "her steps are played as they are, running or not";
}

// Her round leads between z 28 and z 14. The player stays at the start, under cover, and she must
// pass without spotting them.
TEST_F(Chaser, SheWalksHerRoundPastAHiddenPlayer) {
    enter_hall();
    play(R"(
        until 20 position Chaser 0,0,28 0.6
        until 20 position Chaser 0,0,14 0.6
        expect field Chaser:Grel_Enemy.spottedPlayed false
    )");
}

TEST_F(Chaser, SheLosesAPlayerWhoReachesCoverAndHerMusicFades) {
    enter_hall();
    const auto& music = on<AudioSource>("ChaseMusic");
    // A second of chase lets the music rise before the player runs for cover, so the fall measured
    // later is a real one.
    play("walk Open \n until 30 field Chaser:Grel_Enemy.followingPlayer true \n wait 1 \n run Corner");
    EXPECT_GT(music.volume, 0.05F);
    play(R"(
        expect shown HidingIcon
        expect field Chaser:Grel_Enemy.followingPlayer false
    )");
    play("until 30 position Chaser 0,0,28 0.6 \n expect not event GameOver");
    EXPECT_LT(music.volume, 0.01F);
}

// Hiding ends the chase but not her speed. She keeps at least 2.4 until she reaches the point at z
// 14, and two frames later she has a new pace below 1.5.
TEST_F(Chaser, APlayerWhoHidesMidHallLeavesHerAtHerChasePaceUpToHerNextPoint) {
    write_asset("scenes/hall_with_curtain.yaml", R"(
include: long_hall.yaml
Curtain: {position: [-4, 0, 20], BoxCollider: {trigger: true, size: [2, 4, 1]}, Grel_HidingZone: {HaveTrigger: true}}
)");
    // The wait of 10.2 seconds outlasts the intro, during which the player can't move. Other
    // scenes here that start without enter_hall and need a walking player wait for the same
    // reason.
    play(R"(
        store Wyn_CK_Lang 0
        scene hall_with_curtain
        wait 10.2
        place Player -4,0,16
        place Chaser -4,0,12
        until 0.5 field Chaser:Grel_Enemy.followingPlayer true
        hold W
        until 3 field Player:Grel_Hiding.Hiding true
        release W
        frames 2
        expect field Chaser:Grel_Enemy.followingPlayer false
    )");
    const NavAgent& legs = on<NavAgent>("Chaser");
    EXPECT_GE(legs.speed, 2.4F);
    play("until 10 position Chaser 0,0,14 0.6");
    EXPECT_GE(legs.speed, 2.4F) << "the pace is drawn at a point of her round, and she is only on her way to it";
    play("frames 2");
    EXPECT_LT(legs.speed, 1.5F);
}

// The two stand 0.85 metres apart with the wall between them, well inside her striking distance of
// 1.8. Two seconds must pass without harm, and she then has 15 to walk round and kill. She is
// parked at z 70 first so that she doesn't meet the player on the way to the wall.
TEST_F(Chaser, SheCannotStrikeThroughAWallAndComesRoundIt) {
    write_asset("scenes/hall_with_partition.yaml", R"(
include: long_hall.yaml
Partition: {prefab: block, position: [0, 1.5, 20], scale: [8, 3, 0.2]}
BeforeThePartition: {position: [0, 0, 19.6]}
)");
    play(R"(
        store Wyn_CK_Lang 0
        scene hall_with_partition
        wait 10.2
        place Chaser 0,0,70
        walk BeforeThePartition
        place Chaser 0,0,20.45
        until 1 field Chaser:Grel_Enemy.followingPlayer true
        wait 2
        expect field Player:Tavo_HealthManager.health 1
        expect not event GameOver
        until 15 event GameOver
    )");
}

// Both doors lie between the ends of her round. The unlocked one stays open behind her when she
// returns, and the locked one remains shut although she completes the round.
TEST_F(Chaser, SheOpensAnUnlockedDoorOnHerWayButNotALockedOne) {
    write_asset("scenes/hall_with_doors.yaml", R"(
include: long_hall.yaml
Unlocked: {prefab: doors/door, position: [0, 0, 18]}
Locked: {prefab: doors/door, position: [0, 0, 24], Grel_DynamicObject: {Free: false, Locked: true}}
)");
    play(R"(
        store Wyn_CK_Lang 0
        scene hall_with_doors
        until 20 position Chaser 0,0,28 0.6
        expect field Unlocked:Grel_DynamicObject.doorOpen true
        until 20 position Chaser 0,0,14 0.6
        expect field Unlocked:Grel_DynamicObject.doorOpen true
        expect field Locked:Grel_DynamicObject.doorOpen false
    )");
}

// At 1.5 metres she would strike at once, yet for three seconds she must neither move nor harm the
// player. Closing the locker camera lifts the flag, and the kill has to follow without placing
// anyone again.
TEST_F(Chaser, ThePauseFlagFreezesHerAndHerStrike) {
    enter_hall();
    play(R"(
        call GameManagerr:GameController_InGame.Pause_Game_HomeKey
        frames 2
        place Chaser 0,0,20
        place Player 0,0,18.5
        wait 3
        expect position Chaser 0,0,20 0.1
        call GameManagerr:GameController_InGame.Locker_Camera_Close
        until 3 event GameOver
    )");
}

TEST_F(Chaser, OnTheGhostDifficultySheNeverNotices) {
    enter_hall();
    // The difficulty is changed after the hall has loaded, so she has to go by the current value
    // and not by one kept from the start.
    state().Difficulty_Num = ZelDataManager::kGhost;
    play("walk NearPoint \n wait 30 \n expect field Chaser:Grel_Enemy.spottedPlayed false");
}

TEST_F(Chaser, ALockerInASafeZoneKeepsItsCoverWhenTheZonesSwap) {
    enter_hall();
    play(R"(
        call Player:Grel_Hiding.OnHide true
        set Player:PlayerLockerCheck.b_Locker_In true
        frames 3
        expect hidden HidenZone
        expect shown LockHidenZone
        expect field Player:Grel_Hiding.Hiding true
        set Player:PlayerLockerCheck.b_Locker_In false
        call Player:Grel_Hiding.OffHide true
        wait 0.1
        expect field Player:Grel_Hiding.Hiding true
        walk Open
        expect field Player:Grel_Hiding.Hiding false
        expect hidden HidingIcon
    )");
}

}  // namespace
}  // namespace nw
