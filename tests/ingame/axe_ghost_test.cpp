/*
 * Puts one ghost and one player on a line and checks how distance, variant and time decide the
 * ghost's walk, run, attack, throw and death. The loaders place the pair and let a few frames
 * pass, after which the tests move the player and look at the playing clip, the agent's speed and
 * the objects in the ghost's hands. Distances stay exact where the ghost is rooted; elsewhere he
 * is free to walk.
 */
#include "ingame/axe_ghost.hpp"

#include "engine/animation/animation.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "extras/shooter/aiming.hpp"
#include "support/level_blocks.hpp"

namespace nw {
namespace {

/// One ghost at the origin, and a player who stays where they are put.
class Zombie : public GameTest {
protected:
    // The variant goes inside the ghost's own script and the rest beside it as further components.
    // Four frames let the scripts start and react to the player before a test looks.
    void meet(const std::string& variant, float distance, const std::string& more = "") {
        load(
            fmt::format("Player: {{tag: Player, position: [0, 0, {}], CharacterController: }}\n"
                        "Ghost: {{prefab: zombie, ZombieLogic: {{{}}}, {}}}",
                        distance, variant, more));
        frames(4);
    }
    /// The ghost stays at the origin, whatever pace he takes.
    void meet_rooted(const std::string& variant, float distance) {
        // The ghost may have moved during the frames of the call, so the agent is stopped first
        // and he is then put back.
        meet(variant, distance, "AnimationSpeeds: {}");
        on<NavAgent>("Ghost").stop();
        object("Ghost").set_position(Vec3(0));
    }
    bool plays(const char* clip) { return on<Animation>("Ghost").is_playing(clip); }
    float pace() { return on<NavAgent>("Ghost").speed; }
};

TEST_F(Zombie, EachVariantHasItsOwnWalkRunAndAttack) {
    struct Case {
        const char *variant, *walk, *run;
        float run_speed;
        const char* attack;
    };
    // At 5.01 metres he walks, and after a while he runs without having come closer. At 5 metres
    // he attacks and slows to 0.5. The hammer variant uses one clip for walking and running, so
    // there the speed tells them apart.
    for (const Case& each :
         {Case{"", "Walk", "Run", 6, "Attack"}, Case{"Bottle: true", "WalkBottle", "RunBottle", 6, "AttackBottle"},
          Case{"SledgeHammer: true", "WalkAxe", "WalkAxe", 5, "AttackAxe"}}) {
        SCOPED_TRACE(each.walk);
        meet_rooted(each.variant, 5.01F);
        frames(2);
        EXPECT_TRUE(plays(each.walk) && pace() == 1.5F);
        play("until 60 field Ghost:ZombieLogic.IDPose 1");
        EXPECT_TRUE(plays(each.run) && pace() == each.run_speed);
        play("expect hidden Foot \n place Player 0,0,5 \n frames 1 \n expect shown Foot");
        EXPECT_TRUE(plays(each.attack) && pace() == 0.5F);
    }
}

// The fist is out for 2.6 to 2.9 seconds, drops and is raised again a frame later. The player
// steps back to 8 metres before the ghost is hidden, so no new attack can raise the fist when he
// is shown again. At 30 metres he forgets the player and idles.
TEST_F(Zombie, TheAxeCutsForMostOfThreeSecondsAndIsLoweredWhenHeIsHidden) {
    meet_rooted("SledgeHammer: true", 3);
    play(R"(
        wait 2.6
        expect shown Fist
        until 0.3 hidden Fist
        frames 1
        expect shown Fist
        place Player 0,0,8
        hide Ghost
        show Ghost
        wait 0.5
        expect hidden Fist
        place Player 0,0,3
        until 0.1 shown Fist
        place Player 0,0,30
        until 0.1 field Ghost:ZombieLogic.b_PlayerMeet false
    )");
    frames(2);
    EXPECT_TRUE(plays("Idle2"));
}

// An object tagged Axe with a collider is enough to kill him. His fist and trunk go at once, while
// the ghost himself remains for about five more seconds.
TEST_F(Zombie, AnAxeKillsHimAndHisBodyGoesAfterFiveSeconds) {
    meet("", 3);
    play("spawn Hatchet SphereCollider");
    object("Hatchet").set_tag("Axe");
    play(R"(
        until 0.2 field Ghost:ZombieLogic.Dead true
        expect hidden Fist
        expect hidden Trunk
        wait 4.9
        expect shown Ghost
        until 0.3 gone Ghost
    )");
}

TEST_F(Zombie, ThrowersLetGoOfABottleAndTakeAnother) {
    meet_rooted("BottleStanding: true, target: [Player]", 10);
    // The bottle leaves his hand between 1.5 and 1.8 seconds, and a new one is there within
    // another 0.4.
    play("wait 1.5 \n expect shown HeldBottle \n until 0.3 hidden HeldBottle");
    EXPECT_TRUE(plays("Run") && plays("AttackBottle")) << "he throws with his upper body only";
    play("until 0.4 shown HeldBottle");

    // The stopped thrower is slower: he lets go after 5.4 to 5.6 seconds and takes about three
    // more to hold another bottle. The last call must leave him standing at the origin.
    meet("BottleStanding: true, Stopped: true", 10);
    play("wait 5.4 \n expect shown HeldBottle");
    EXPECT_TRUE(plays("AttackBottle")) << "he holds it until his throw is over";
    play(R"(
        until 0.2 hidden HeldBottle
        wait 2.8
        expect hidden HeldBottle
        until 0.4 shown HeldBottle
        call Ghost:ZombieLogic.HideBottleMesh
        expect position Ghost 0,0,0
    )");
}

// He covers 45 metres in less than five seconds, from 60 down to 15, and stops there. From that
// moment his first swing takes between 4.8 and 5.2 seconds, and its sound plays along with it.
TEST_F(Zombie, TheBigOneStopsWhenNearAndSwingsAfterFiveSeconds) {
    meet("BigZombie: true, SledgeHammer: true, RandomMoves: false, b_PlayerMeet: true, free: true, target: [Player]",
         60);
    play("expect field Ghost:ZombieLogic.Stopped false \n until 5 field Ghost:ZombieLogic.Stopped true");
    EXPECT_THAT(object("Ghost").position(), IsAt(Vec3(0, 0, 15), 0.5F));
    EXPECT_TRUE(on<Druv_SmoothLookAT>("Gaze").enabled());
    wait(4.8F);
    EXPECT_FALSE(plays("AttackAxe"));
    wait(0.4F);
    EXPECT_TRUE(plays("AttackAxe") && on<AudioSource>("Channel").playing());
}

TEST_F(Zombie, HisUpperBodyTwitchesOrFollowsALookBone) {
    meet("Epileptic: true", 10,
         "animSpeed: {clipName: Walk}, ZombieBottleLookBone: {targetLook: Channel, lowerSpine: spine}");
    // Without turning, the body stays as it is, so the 70 degrees measured at the spine come from
    // the look bone following its target.
    play("set Ghost:NavAgent.turn_speed 0");
    object("Channel").set_euler({0, 70, 0});
    frames(2);
    EXPECT_TRUE(plays("Hit") && plays("Walk"));
    EXPECT_EQ(on<Animation>("Ghost").state("Walk").speed, 0.2F);
    EXPECT_NEAR(object("spine").euler().y, 70, 0.1);
}

}  // namespace
}  // namespace nw
