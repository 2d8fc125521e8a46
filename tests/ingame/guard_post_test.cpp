/*
 * Plays scripts against a guard whose post is at 0,0,16: he kills the player, loses sight of them,
 * is outrun, turns round on them or walks a round. The tests run at 30, 40 and 60 frames a second.
 * The base constructor restarts the game at the chosen rate before SetUp loads the scene and waits
 * 10.2 seconds, so a test body starts with play already under way.
 */
#include "ingame/guard_post.hpp"

#include "hall_test.hpp"

namespace nw {
namespace {

class Guard : public HallAtAnyRate {
protected:
    void SetUp() override { play("scene guarded_hall \n wait 10.2"); }
};
INSTANTIATE_TEST_SUITE_P(Fps, Guard, testing::Values(30, 40, 60), testing::PrintToStringParamName());

// GhostAxe[0] is pointed at AxeGhost first, and that object is then expected to be hidden under
// ResultMenu and shown again 14 to 16 seconds after the continue.
TEST_P(Guard, HeKillsAVisiblePlayerOnHisGroundAndAgainAfterAContinue) {
    play(R"(
        store Wyn_Coin 1000
        set GameManagerr:GameController_InGame.m_coin 1000
        set GameManagerr:GameController_InGame.GhostAxe[0] AxeGhost
        expect position Orderly 0,0,16 0.1
        walk Inside
        expect field Orderly:ZombieLogic.b_PlayerMeet true
        until 15 field Player:Tavo_HealthManager.ScreenOneDamage true
        expect logged "zombie Hit"
        until 0.6 event GameOver
        until 6.1 shown ResultMenu
        expect hidden AxeGhost
        tap GameManagerr:GameController_InGame.Btn_ContinueMenu[0]
        wait 14
        expect field Player:Tavo_HealthManager.health 1
        until 2 shown AxeGhost
        expect position Orderly 0,0,16 0.1
        expect hidden Blade
        until 15 field Player:Tavo_HealthManager.health 0
    )");
}

TEST_P(Guard, HeLosesAHiddenPlayerAndGoesBackToHisPost) {
    play(R"(
        walk Inside
        until 10 position Orderly 0,0,12 0.3
        expect shown Blade
        hold A
        until 2 field Player:Grel_Hiding.Hiding true
        release A
        frames 2
        expect field Orderly:ZombieLogic.b_PlayerMeet false
        expect hidden Blade
        until 10 position Orderly 0,0,16 1.3
        wait 10
        expect field Player:Tavo_HealthManager.health 1
    )");
}

// W is held throughout and D for only the first 0.45 seconds, which bends the run round him before
// it goes straight on.
TEST_P(Guard, APlayerWhoRunsWideAfterTheChopGetsPastAndIsNotFollowedOut) {
    play(R"(
        walk Inside
        until 5 field Blade:BoxCollider.enabled true
        hold LeftShift
        hold W
        hold D
        wait 0.45
        release D
        wait 3.5
        release W
        expect position Player 0,0,28 3
        wait 15
        expect field Player:Tavo_HealthManager.health 1
        expect position Orderly 0,0,16 1.3
    )");
}

TEST_P(Guard, HeTurnsOnAPlayerWhoStandsRightBehindHim) {
    play(R"(
        place Player 0,0,16.95
        until 8 event GameOver
    )");
}

TEST_P(Guard, HeWalksHisRoundWhileNobodyIsThere) {
    // FarPost comes first because he already stands at Post, so z must reach 22 and then return to
    // 16.
    on<GuardPost>("AxeGhost").points = {&object("FarPost"), &object("Post")};
    play("until 12 position Orderly 0,0,22 1.3 \n until 12 position Orderly 0,0,16 1.3");
}

}  // namespace
}  // namespace nw
