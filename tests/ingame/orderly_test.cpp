/*
 * Checks a chaser who has no round to walk: he idles at 0,0,16 until the player enters his sphere,
 * which sets ZombieLogic.b_PlayerMeet, and then creeps up and swings Blade. The tests read his
 * clip, agent and position through the fixture's helpers and drive the player with scripts, at
 * three frame rates. Unlike a guard with a post, he stays wherever a chase or a continue leaves
 * him.
 */
#include "engine/animation/animation.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "hall_test.hpp"
#include "ingame/axe_ghost.hpp"
#include "support/level_blocks.hpp"

namespace nw {
namespace {

class Orderly : public HallAtAnyRate {
protected:
    void SetUp() override { play("scene orderly_hall \n wait 10.2"); }

    bool plays(const char* clip) { return on<Animation>("Orderly").is_playing(clip); }
    NavAgent& legs() { return on<NavAgent>("Orderly"); }
    Vec3 where() { return object("Orderly").position(); }
};
INSTANTIATE_TEST_SUITE_P(Fps, Orderly, testing::Values(30, 40, 60), testing::PrintToStringParamName());

TEST_P(Orderly, HeWaitsForAPlayerInHisSphereCutsDownOneWhoStaysAndAfterAContinueGoesOnFromWhereHeWas) {
    play("wait 3");
    EXPECT_TRUE(plays("Idle2"));
    EXPECT_EQ(legs().remaining_distance(), 0) << "he has nowhere to go";
    EXPECT_THAT(where(), IsAt(Vec3(0, 0, 16), 0.01F));

    play(R"(
        store Wyn_Coin 1000
        set GameManagerr:GameController_InGame.m_coin 1000
        set GameManagerr:GameController_InGame.GhostAxe[0] Orderly
        walk Inside
        expect field Orderly:ZombieLogic.b_PlayerMeet true
        until 15 field Player:Tavo_HealthManager.ScreenOneDamage true
        expect logged "zombie Hit"
        until 0.6 event GameOver
        until 6.1 shown ResultMenu
        expect hidden Orderly
    )");
    // Taken by value while he is hidden, so it still holds the old place when he is shown again.
    const Vec3 stood = where();
    EXPECT_LT(stood.z, 15) << "he came for the player";
    play(R"(
        tap GameManagerr:GameController_InGame.Btn_ContinueMenu[0]
        wait 1
        walk 0,0,2
        until 15 shown Orderly
        frames 3
        expect field Orderly:ZombieLogic.b_PlayerMeet false
        expect hidden Blade
        wait 5
        expect field Player:Tavo_HealthManager.health 1
    )");
    EXPECT_THAT(where(), IsAt(stood, 0.05F)) << "he is where the continue found him, and not back at his place";
    EXPECT_TRUE(plays("Idle2"));
}

// The blade reaches past his own girth, so a player put before him there is cut by it alone.
TEST_P(Orderly, HisBladeCutsAtAnyMomentOfHisSwing) {
    for (const float moment : {0.1F, 1.4F, 2.6F}) {
        SCOPED_TRACE(moment);
        // Loads the scene afresh for each moment, because the hit in the pass before has already
        // hurt the player. On the first pass this repeats the load that the test framework has
        // just done.
        SetUp();
        play("walk Inside \n until 5 shown Blade");
        wait(moment);
        const Object& orderly = object("Orderly");
        object("Player").set_position(orderly.position() + orderly.forward() * 1.2F);
        play("until 0.1 field Player:Tavo_HealthManager.ScreenOneDamage true");
        EXPECT_TRUE(logged("zombie Hit"));
    }
}

TEST_P(Orderly, APlayerWhoRunsOutOfHisSphereLeavesHimToLungeToWhereTheyLeftIt) {
    play(R"(
        walk Inside
        expect field Orderly:ZombieLogic.b_PlayerMeet true
        look Outside
        hold LeftShift
        hold W
        until 3 field Orderly:ZombieLogic.b_PlayerMeet false
    )");
    // The keys stay held through the loop below, so the player runs on and this point has to be
    // kept now.
    const Vec3 left_at = object("Player").position();
    EXPECT_EQ(legs().speed, 10);
    EXPECT_EQ(legs().acceleration, 8);
    float fastest = 0;
    // Sixty frames last 2 seconds at 30 frames a second but only 1 at 60. From rest, an
    // acceleration of 8 passes a speed of 3 after 0.375 seconds, so the peak fits in at any of the
    // rates.
    for (int frame = 0; frame < 60; ++frame) {
        play("frames 1");
        fastest = std::max(fastest, glm::length(legs().velocity()));
    }
    EXPECT_GT(fastest, 3) << "he creeps at half a metre a second, and now he lunges";
    play(R"(
        wait 2
        release W
        release LeftShift
        wait 8
        expect field Player:Tavo_HealthManager.health 1
        expect field Orderly:ZombieLogic.b_PlayerMeet false
    )");
    EXPECT_LT(glm::length(legs().velocity()), 0.05F);
    EXPECT_LT(glm::distance(where(), left_at), 1.5F) << "he stops where the player left his sphere, and stays";
    EXPECT_TRUE(plays("Idle2"));
}

}  // namespace
}  // namespace nw
