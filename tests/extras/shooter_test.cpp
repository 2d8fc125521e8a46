/*
 * Plays the shooting range through scripted input, then tries its smaller props in scenes written
 * inline. The Shooter fixture loads shooting_range before each test and drives the gun by holding
 * the mouse button until a field reaches a value, so the tests count bullets, lives and kills
 * instead of frames. The ShooterProps tests load only the objects they need and compare rotations,
 * positions and colours after some time. Many timings are a wait followed by a short until, which
 * pins an event between two moments.
 */
#include "engine/animation/animation.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/image.hpp"
#include "extras/shooter/gun.hpp"
#include "extras/shooter/player_control.hpp"
#include "ingame/axe_ghost.hpp"
#include "support/level_blocks.hpp"

namespace nw {
namespace {

// Each test starts from a freshly played range, so bullet counts and kills start over.
class Shooter : public GameTest {
protected:
    void SetUp() override { play("scene shooting_range"); }

    /// Holds the trigger until the check holds.
    void fire_until(const std::string& check) {
        // Gives up after 15 seconds if the check never holds. The button is released and one more
        // frame is run, so the next step starts with the trigger up.
        play("hold MouseLeft \n until 15 " + check + "\n release MouseLeft \n frames 1");
    }
    void empty_magazine() { fire_until("field Player:Druv_Shooting.BulletsCount 0"); }
    bool music_is(Druv_PlayerControl::Music track) {
        // The track number indexes the camera's own list of clips, so this compares the clip in
        // the Music source with the one the controller would choose.
        return on<AudioSource>("Music").playing(on<Druv_PlayerControl>("Camera").MusicBackgrounds[track]);
    }
    Druv_Shooting& gun() { return on<Druv_Shooting>("Player"); }
};

// ActionNum counts the kills that move the fight on. The music follows: fight music from the first
// hit, calm after the first kill, and fight again after the second.
TEST_F(Shooter, KillsBringOnThreeWaves) {
    // One hit is enough here: a shot takes 10, so a life of 90 shows that the first has landed.
    fire_until("field Opener:ZombieLogic.life 90");
    play("expect field Opener:ZombieLogic.free false \n wait 4.1 \n expect field Opener:ZombieLogic.free true");
    EXPECT_TRUE(music_is(Druv_PlayerControl::kFightMusic));

    fire_until("field Camera:Druv_PlayerControl.ActionNum 1");
    EXPECT_EQ(gun().BulletsCount, 90) << "ten shots kill";
    // G0 must still be hidden at 6.8 seconds and shown by 7.1, so a wave that comes early fails as
    // surely as a late one.
    play("wait 6.8 \n expect gone Opener \n expect hidden G0 \n until 0.3 shown G0");
    EXPECT_TRUE(music_is(Druv_PlayerControl::kCalmMusic));

    fire_until("field Camera:Druv_PlayerControl.ActionNum 2");
    play(R"(
        expect position Door 0,3,0 0.2
        until 5.1 shown LateBottle
        until 4.1 shown FirstBottle
        until 6.1 shown G1
        expect position Cupboard 3,0,0
        expect hidden G2
        until 5.1 shown G6
        expect gone FirstBottle
        expect hidden G7
    )");
    EXPECT_TRUE(music_is(Druv_PlayerControl::kFightMusic));

    fire_until("field Camera:Druv_PlayerControl.ActionNum 3");
    // The first kill left 90 bullets, so 70 more have been fired since, without a reload.
    EXPECT_EQ(gun().BulletsCount, 20);
    play("until 7.1 shown G7 \n wait 11.8 \n expect hidden G8 \n until 0.3 shown G8 \n until 7.1 shown Copter");
}

// With the magazine empty, a click starts a reload. The first puts in 100 and leaves a reserve of
// 30. The second can put in only those 30, which leaves 0. The third click has nothing to load, so
// the player must not be halted.
TEST_F(Shooter, AReloadHaltsThePlayerAndTakesNoMoreThanTheReserveHolds) {
    play("hide Opener");
    empty_magazine();
    // W is held during the reload and the player must not have moved after 1.5 seconds, while the
    // torch key still works. W is released before the reload ends, so the player does not walk off
    // afterwards.
    play(R"(
        key MouseLeft
        hold W
        key F
        wait 1.5
        expect shown Torch
        expect position Player 0,0,0
        release W
        until 0.4 field Player:Druv_Shooting.BulletsCount 100
        expect field Player:Druv_Shooting.capacity 30
    )");
    empty_magazine();
    play("key MouseLeft \n wait 2");
    EXPECT_EQ(gun().BulletsCount, 30);
    EXPECT_EQ(gun().capacity, 0);
    empty_magazine();
    play("key MouseLeft \n expect field Camera:Druv_PlayerControl.DontMove false");
}

// The single bullet is held back while there is nothing to hit and lands within 0.1 seconds of the
// target's return. The button is never released, so the count staying at 5 shows that
// b_Mavgame_Used alone stops the gun.
TEST_F(Shooter, AShotAtNothingWaitsForATargetAndAGunOutOfUseNeverFires) {
    play(R"(
        hide Opener
        hide Backstop
        set Player:Druv_Shooting.BulletsCount 1
        hold MouseLeft
        wait 1
        show Opener
        until 0.1 field Opener:ZombieLogic.life 90
        set Player:Druv_Shooting.BulletsCount 5
        set Player:Druv_Shooting.b_Mavgame_Used true
        wait 1
        expect field Player:Druv_Shooting.BulletsCount 5
    )");
}

TEST_F(Shooter, ThePlayerWalksRunsAndFlinchesAtABlow) {
    // Gives the signed distance along z, so walking backwards is negative.
    const auto metres_in_a_second = [&] {
        const float from = object("Player").position().z;
        wait(1);
        return object("Player").position().z - from;
    };
    // The second of walking beforehand lets the speed settle before it is measured.
    play("hold S \n wait 1");
    EXPECT_NEAR(metres_in_a_second(), -1, 0.05);
    EXPECT_EQ(on<Animation>("Body").state("Walk").speed, -1);
    play("hold LeftShift \n frames 2");
    EXPECT_NEAR(metres_in_a_second(), -5, 0.1);
    play("release S \n release LeftShift \n until 1 field Camera:Druv_PlayerControl.stateAnim 0");

    // Puts the player near the fist before showing it, so that the blow lands and starts the hit
    // effect.
    play("place Player 0,0,10.9 \n show Opener/Fist \n wait 0.1");
    EXPECT_TRUE(on<Animation>("HitEffect").is_playing());
}

using ShooterProps = GameTest;

// The lookers stand at the origin. Player is as far to the right as it is up, which gives a yaw of
// 90 and a pitch of -45. Giant and Level keep no pitch, and Lost, whose target does not exist,
// does not turn at all.
TEST_F(ShooterProps, LookersTurnToTheirTargets) {
    load(R"(
Player: {position: [10, 10, 0]}
Other: {position: [-10, 0, 0]}
Full: {Druv_SmoothLookAT: }
Giant: {Druv_SmoothLookAT: {BigZombie: true}}
Copter: {Druv_SmoothLookAT: {copter: true, targetObj: Other}}
Lost: {Druv_SmoothLookAT: {GO_Name: Nobody}}
Level: {Druv_SmoothLookAT1: {targetObj: Player}}
Free: {Druv_SmoothLookAT1: {targetObj: Player, Free: true}}
)");
    wait(3);
    for (const auto& [name, angles] : std::map<std::string, Vec3>{{"Full", {-45, 90, 0}},
                                                                  {"Giant", {0, 74.95, 0}},
                                                                  {"Copter", {0, -90, 0}},
                                                                  {"Lost", {0, 0, 0}},
                                                                  {"Level", {0, 90, 0}},
                                                                  {"Free", {-45, 90, 0}}}) {
        // Compares the angle between rotations, since different Euler triples, such as yaws of -90
        // and 270, can mean the same one.
        EXPECT_LT(angle_between(object(name).rotation(), from_euler(angles)), 0.2F) << name;
    }
}

TEST_F(ShooterProps, TheViewAndTheWeaponAnswerTheMouse) {
    load("View: {Druv_CameraRotation: }\nSway: {position: [1, 0, 0], SwayWeapon: }\nTilt: {TiltWeapon: {on: true}}");
    const auto move_mouse = [&](int count) {
        // One event is pushed per frame, because frames(1) runs in the loop's step after each
        // push.
        for (int i = 0; i < count; ++i, frames(1)) input().push(MouseEvent{{}, {20, 5}});
    };
    // Thirty events add up to 600 units sideways and give a yaw of 120, so a unit turns the view
    // by 0.2 degrees. An x angle of 340 is 20 degrees upwards.
    move_mouse(30);
    EXPECT_THAT(object("View").euler(), IsAt(Vec3(340, 120, 0), 0.1F)) << "it looks up by 20 degrees at most";
    EXPECT_EQ(object("Tilt").euler(), Vec3(0)) << "the cursor is free";
    // TiltWeapon reacts only from here on: the same mouse movement left it at zero while the
    // cursor was free.
    input().cursor_locked = true;
    move_mouse(200);
    EXPECT_THAT(object("Sway").position(), IsAt(Vec3(0.97, -0.01, 0), 0.001F));
    EXPECT_LT(angle_between(object("Sway").rotation(), from_euler({12.5, 0, 50})), 0.2F);
    EXPECT_THAT(object("Tilt").euler(), IsAt(Vec3(1.3, 355.2, 355.2), 0.3F));
}

// The control is disabled so that stateAnim stays at 1, which picks the second target, Aim. The
// hips turn towards it by yaw alone, while the spine copies its rotation, pitch included.
TEST_F(ShooterProps, TheSpineTakesTheAimOfTheMovementAndTheHitEffectWhitensItsImage) {
    load(R"(
Camera: {Druv_PlayerControl: {enabled: false, stateAnim: 1}}
Aim: {position: [5, 5, 0], rotation: [10, 20, 0]}
Hips: {Druv_ComboTest: {Parent: ., lowerSpine: Spine, MainCamera: Camera, target: [Camera, Aim]}, children: {Spine: }}
Flash: {Image: {color: [1, 0, 0]}, children: {Driver: {Druv_PlayerHitEffect: {intensity: 0.4}}}}
)");
    frames(3);
    EXPECT_LT(angle_between(object("Hips").rotation(), from_euler({0, 90, 0})), 0.2F);
    EXPECT_LT(angle_between(object("Spine").rotation(), object("Aim").rotation()), 0.2F);
    EXPECT_EQ(on<ui::Image>("Flash").color, kWhite.with_alpha(0.4F));
}

// The prefabs form a chain: a bottle that hits something leaves glass, and the glass leaves fire.
// Again stands at x 9, clear of the target at x 0, so its bottles meet nothing.
TEST_F(ShooterProps, ABottleIsThrownShattersAndLeavesAFire) {
    write_asset("prefabs/bottle.yaml",
                "{Rigidbody: {use_gravity: false}, SphereCollider: {radius: 0.1},"
                " BottleExplosion: {GlassPref: prefabs/glass.yaml}}");
    write_asset("prefabs/glass.yaml",
                "{AudioSource: , LeakFireAfterExplosion: {FirePref: prefabs/fire.yaml,"
                " SpawnLeakFire: true, ExploSounds: [sounds/events/glass.ogg]}}");
    write_asset("prefabs/fire.yaml", "tag: Fire");
    load(R"(
Once: {BottleSpawner: {BottlePref: prefabs/bottle.yaml, MaxTimeSpawn: 1, speed: 250}}
Target: {tag: Explosions, position: [0, 0, 5], BoxCollider: {trigger: true}}
Again: {active: false, position: [9, 0, 0], BottleSpawner: {BottlePref: prefabs/bottle.yaml, MaxTimeSpawn: 4, OnZombie: true}}
)");
    play(R"--(
        until 1.1 gone Once
        until 1 gone bottle(Clone)
        frames 2
        expect position fire(Clone) 0,0,4.45 0.15
        until 1.1 gone glass(Clone)
        show Again
        wait 4.1
    )--");
    const Ref<Object> missed = find("bottle(Clone)");
    EXPECT_THAT(missed->get<Rigidbody>()->velocity.z, testing::AllOf(testing::Ge(53.9F), testing::Lt(70)));
    wait(5.1F);
    // The reference turns false once its object is destroyed. At 9.2 seconds the first bottle must
    // be gone without leaving glass, and a later one must be in flight, which shows that this
    // spawner repeats.
    EXPECT_TRUE(!missed && find("bottle(Clone)") && !find("glass(Clone)"));
}

}  // namespace
}  // namespace nw
