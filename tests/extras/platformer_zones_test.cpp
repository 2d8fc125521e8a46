/*
 * Tests trigger areas of a platform level by moving one visitor in and out of a single zone and
 * looking at what the zone's script did. The fixture builds the scene with the script under test,
 * then sets the visitor's tag, since the tag decides how a zone answers. Spawned effects are
 * copies of one coin prefab, so counting coins shows how often a script has acted. The later tests
 * need no zone and check backgrounds and platforms that take their speed from something else.
 */
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "ingame/audio_manager.hpp"
#include "support/level_blocks.hpp"

namespace nw {
namespace {

/// One trigger area at the origin, in a crate, and a visitor who can take any tag.
class Zones2D : public GameTest {
protected:
    // Loads a whole new scene, so a second call within a test drops everything the first one left.
    // The visitor waits at x 50, far outside the area, and without gravity it stays there. The
    // coin's particles do not start by themselves, so a playing coin proves that a script started
    // it.
    void zone(const std::string& components, const std::string& others = "") {
        write_asset("prefabs/coin.yaml", "{tag: Coin, ParticleSystem: {play_on_start: false}}");
        load(
            fmt::format("Crate: {{children: {{Zone: {{BoxCollider2D: {{trigger: true}}, {}}}}}}}\n"
                        "Target: {{position: [7, 7, 0]}}\n"
                        "Visitor: {{position: [50, 0, 0], CircleCollider2D: , Rigidbody2D: {{gravity_scale: 0}}}}\n{}",
                        components, others));
        fixed_steps(2);
    }
    // Spawned treasure and the shown or hidden object both use Target, which lies at 7,7,0, away
    // from the visitor's path.
    void chest(const std::string& fields) {
        zone(
            fmt::format("ObjectsTriggerHelper: {{Treasure: [prefabs/coin.yaml], spawnPoint: Target,"
                        " TarGet_Object: Target, {}}}",
                        fields));
    }
    void arrive(const std::string& tag) {
        // The tag has to be set before the move, because the physics step after it reports the
        // contact and the script reads the tag then.
        object("Visitor").set_tag(tag);
        object("Visitor").set_position(Vec3(0));
        fixed_steps(1);
    }
    void leave() {
        object("Visitor").set_position({50, 0, 0});
        fixed_steps(1);
    }
    // Each round enters and leaves, so scripts that answer on entry and those that answer on exit
    // both get their turn.
    void visit(const std::string& tag, int times = 1) {
        for (int i = 0; i < times; ++i) {
            arrive(tag);
            leave();
        }
    }
    static int coins() { return find_all_tagged("Coin").count(); }
};

TEST_F(Zones2D, AChestAnswersBlowsAndTheHeroAsItIsSet) {
    struct Case {
        const char *fields, *visitor;
        int visits, coins;
        bool crate_left, target_shown;
    };
    const char* const counted = "ObjectSpawn: true, Enter: false, Exit: true, Exit_Trigger_Delete: true";
    // The cases hold bare character pointers, so this string needs a name and must live as long as
    // the loop.
    const std::string from_zero = std::string(counted) + ", DropItem_Total_Cnt: 0";
    // Five hits by projectiles give three coins and use up the crate, while three blows give two
    // and leave it. With Exit added to the default entry the hero counts twice per visit, so 2
    // visits give 4 coins. A total count that starts at 0 yields one coin in three visits.
    for (const Case& each : {
             Case{"ObjectSpawn: true", "MeleeAttack", 3, 2, true, true},
             Case{"ObjectSpawn: true", "Projectiles", 5, 3, false, true},
             Case{"ObjectSpawn: true", "Enemy", 5, 0, true, true},
             Case{"ObjectSpawn: true, Exit: true", "Player", 2, 4, true, true},
             Case{"ObjectSpawn: true, Player_Crash: false", "Player", 2, 0, true, true},
             Case{"ShowObject: true", "MeleeAttack", 1, 0, true, false},
             Case{"ShowObject: true", "MeleeAttack", 2, 0, false, true},
             Case{"ShowObject: true, Enter: false, Exit: true", "Player", 1, 0, false, true},
             Case{"AttackhideObject: true", "MeleeAttack", 3, 0, true, false},
             Case{counted, "Player", 2, 2, true, true},
             Case{counted, "Player", 4, 3, false, true},
             Case{from_zero.c_str(), "Player", 3, 1, true, true},
         }) {
        SCOPED_TRACE(fmt::format("{}: {} x {}", each.fields, each.visits, each.visitor));
        chest(each.fields);
        visit(each.visitor, each.visits);
        EXPECT_EQ(coins(), each.coins);
        EXPECT_EQ(static_cast<bool>(find("Crate")), each.crate_left);
        // A hidden Target is not found, so this tells shown from hidden; after one blow it is
        // hidden, and after two it is back.
        EXPECT_EQ(static_cast<bool>(find("Target")), each.target_shown);
    }
}

TEST_F(Zones2D, ABlowShakesFlashesAndSounds) {
    zone(
        "MeshRenderer: , ObjectShake: , FlashObject: {GameMesh: .}, ObjectsTriggerHelper: {DamageShake: true,"
        " DamageEffect: prefabs/coin.yaml, SoundUsed: true, sound: sounds/events/glass.ogg}",
        "Sounds: {AudioSource: , AudioManager: }");
    arrive("MeleeAttack");
    // These checks come while the visitor is still inside, one step after the blow, because the
    // red fades back to white within 0.3 s.
    EXPECT_EQ(on<Renderer>("Zone").shared_material()->color, (Color{1, 0, 0, 1}));
    EXPECT_NE(object("Zone").position(), Vec3(0));
    EXPECT_TRUE(coins() == 1 && on<AudioSource>("Sounds").playing());
    leave();
    wait(0.3F);
    EXPECT_EQ(on<Renderer>("Zone").shared_material()->color, kWhite);
}

TEST_F(Zones2D, SimpleZonesAnswerOnlyTheHero) {
    struct Case {
        const char *component, *before, *after;
    };
    // The texts are pieces of script: the first word follows an "expect " added below, so a second
    // check has to bring its own.
    for (const Case& each : {
             Case{"LiveItem: {Effect: prefabs/coin.yaml}", "shown Zone", "hidden Zone \n expect shown coin(Clone)"},
             Case{"ObjectsTrigger_Simple: {TarGet_Object: Secret, ShowObject: true}", "hidden Secret", "shown Secret"},
             Case{"ObjectsTrigger_Simple: {TarGet_Object: Target, ShowObject: true, HideObject: true}", "shown Target",
                  "hidden Target"},
             Case{"Next_Floor_Change: {CurrentFloor: Secret, NextFloor: Target}", "hidden Target",
                  "shown Target \n expect gone Secret"},
             Case{"Collision_Effect: {EF_Collision01: prefabs/coin.yaml, POS_Ef_Target: Target, TriggerName: Player}",
                  "gone coin(Clone)", "position coin(Clone) 7,7,0"},
         }) {
        SCOPED_TRACE(each.component);
        zone(each.component, "Secret: {active: false}");
        // An enemy goes through first and must change nothing. The hero then comes twice, so a
        // script that undid its work on the second visit would be caught.
        visit("Enemy");
        play(std::string("expect ") + each.before);
        visit("Player", 2);
        play(std::string("expect ") + each.after);
    }
    // This coin is left over from the last case of the loop, so that case has to stay last.
    EXPECT_TRUE(on<ParticleSystem>("coin(Clone)").playing());

    zone("Change_Layer: {Obj_Trigger: Target}");
    visit("Player");
    EXPECT_EQ(object("Target").layer(), layer_named("Platform"));
}

TEST_F(Zones2D, ATeleporterForEnemiesTakesThemAndACreatureDiesOutOfWater) {
    zone("Teleport: {obj_Goal: Target, Stage1_5: true, Brell_EnemyStyle: true}");
    arrive("Monster");
    play("until 2.1 position Visitor 7,7,0");

    zone("Dead_Style_Trigger: {Water_Dead_Effect: prefabs/coin.yaml}");
    // The hero's visit and the time spent in Water must not kill the creature; one effect appears
    // once it has left the water and met Water_Drop.
    visit("Player");
    arrive("Water");
    EXPECT_EQ(coins(), 0);
    leave();
    visit("Water_Drop");
    EXPECT_EQ(coins(), 1);
    play("expect shown Zone \n until 0.1 gone Zone");
}

TEST_F(Zones2D, SpawnersDropOnCallAndGroupsAppearByTimeOrCount) {
    zone("ObjectSpawner: {Treasure: [prefabs/coin.yaml], spawnPoint: Target}, ObjectShowTime: {Objects: [Target]}",
         "Prize: {}\nTally: {ObjectShowTime: {Objects: [Prize, Crate], Spawn_Object_Cnt: 1, MonKill_Style: true}}");
    // A single call drops three coins although the list names one prefab. Target is held back by
    // time and appears between 1.8 and 2.1 s, while Prize waits for the count and appears as soon
    // as it is set to 4.
    play(R"(
        call Zone:ObjectSpawner.ObjectSpawn
        wait 1.8
        expect hidden Target
        until 0.3 shown Target
        expect hidden Prize
        set Tally:ObjectShowTime.Monster_Current_Num 4
        until 0.1 shown Prize
    )");
    EXPECT_EQ(coins(), 3);
}

TEST_F(Zones2D, AZoomEasesWhileTheHeroIsInsideAndSnapsAsHeLeaves) {
    zone("SmoothCameraSize: {interpolateCam: Eye, ZoomSize: 15}", "Eye: {Camera: {orthographic: true}}");
    arrive("Player");
    // Together with the step inside arrive this makes ten steps, by which the size has eased only
    // to 6.04 of 15.
    fixed_steps(9);
    EXPECT_NEAR(on<Camera>("Eye").orthographic_size, 6.04, 0.01);
    leave();
    // Leaving does not stop the easing half way: the size jumps to 15 and the zone removes itself.
    play("expect field Eye:Camera.orthographic_size 15 \n expect gone Zone");
}

TEST_F(Zones2D, ABackgroundWithNothingToFollowKeepsItsVelocity) {
    load("Sky: {Rigidbody2D: {kinematic: true, velocity: [1, 0]}, FollowMoveObjectTransform: {curType: Background}}");
    play("wait 0.2 \n expect field Sky:Rigidbody2D.velocity 1,0");
}

TEST_F(Zones2D, FollowersKeepPaceWithWhatTheKeysSteer) {
    load(R"(
Steered: {tag: MoveObjectCtr, Rigidbody2D: {gravity_scale: 0}, CircleCollider2D: , MoveCtrVelocity: {speed: 2}}
Hero(Clone): {Rigidbody2D: {kinematic: true, velocity: [1, 3]}}
Sky: {Rigidbody2D: {kinematic: true}, FollowMoveObjectVelocity: {curType: Background, moveSpeed: 0.5}}
Raft: {Rigidbody2D: {kinematic: true}, BoxCollider2D: {trigger: true}, FollowMoveObjectVelocity: {moveSpeed: 0.25}}
Across: {Rigidbody2D: {kinematic: true}, FollowMoveObjectTransform: {moveSpeed: 1}}
Upwards: {Rigidbody2D: {kinematic: true}, FollowMoveObjectTransform: {moveSpeed: 1, Cont_Axis_X: false}}
Cart: {position: [7, 0, 0], Rigidbody2D: {kinematic: true}, BoxCollider2D: {trigger: true},
       FollowMoveObjectTransform: {moveSpeed: 0, PlayerAttach_Collision: true}}
)");
    // Steered moves at 2, so Sky gets 0.5 * 2 = 1 and Raft 0.25 * 2 = 0.5. Across and Upwards
    // follow Hero(Clone) instead, whose velocity is 1,3: each takes 0.4 of one axis, 0.4 and 1.2.
    // Cart holds Steered as its target while the two overlap, about 2 units at speed 2 or one
    // second, then has none, and then turns to Hero(Clone).
    play(R"(
        hold D
        wait 0.3
        expect field Sky:Rigidbody2D.velocity 1,0
        expect field Raft:Rigidbody2D.velocity 0.5,0
        expect field Across:Rigidbody2D.velocity 0.4,0
        expect field Upwards:Rigidbody2D.velocity 0,1.2
        until 1 field Raft:Rigidbody2D.velocity 0,0
        until 3 field Cart:FollowMoveObjectTransform.targetObject Steered
        until 1.1 field Cart:FollowMoveObjectTransform.targetObject none
        until 0.4 field Cart:FollowMoveObjectTransform.targetObject Hero(Clone)
    )");
}

}  // namespace
}  // namespace nw
