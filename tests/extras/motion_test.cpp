/*
 * Checks small movement, spawning, collision-layer and debug scripts by loading a scene of a few
 * lines, letting a set time pass and comparing the result with arithmetic done by hand. Most
 * expectations depend on the frame rate of 60 per second, so 60 frames stand for one second.
 * Scripts left without fields run on their defaults, which makes those defaults part of what is
 * checked.
 */
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extras/debug_aids.hpp"
#include "support/level_blocks.hpp"

namespace nw {
namespace {

using Motion = GameTest;

TEST_F(Motion, EachScriptPutsItsObjectWhereItShouldBeAfterASecond) {
    struct Case {
        const char* keys;
        Vec3 position;
        Vec3 angles{0};
    };
    // The expected places follow from speed and time. In the first case the object covers 1 unit
    // to the left at speed 2 in half a second, then returns at speed 1 for the other half and ends
    // at -0.5. The waiting mover loses 0.5 s, so (1 - 0.5) * 2 = 1. Objects turned 90 degrees
    // about y move along world x because the scripts push along the object's own forward axis.
    for (const Case& each : {
             Case{"Auto_LeftRight_Obj: {units_Min: 1, units: 1, Left_Speed: 2, Right_Speed: 1}", {-0.5, 0, 0}},
             Case{"Auto_UpDown_Obj: {units_Min: 0.2, units: 0.2}", {0, -0.1, 0}},
             Case{"rotation: [0, 90, 0], Auto_VelocityMove: {velocity_Min: 4}", {4, 0, 0}, {0, 90, 0}},
             Case{"rotation: [0, 90, 0], Pim_Position: ", {5, 0, 0}, {0, 90, 0}},
             Case{"rotation: [0, 90, 0], Pim_Rotate: {Speed: 30}", {0, 0, 0}, {0, 90, 30}},
             Case{"rotation: [0, 90, 0], Druv_RotateObject: {rot_x: true, speed: 30}", {0, 0, 0}, {30, 90, 0}},
             Case{"Druv_RotateObject: {rot_y: true, rand: true, speed: 5, speed_Y: 40}", {0, 0, 0}, {0, 40, 0}},
             Case{"Pim_AutoMove_Wait: {Speed: 2, b_Waiting: true, m_WaitingTime: 0.5}", {0, 0, 1}},
             Case{"Pim_AutoMove_Wait: {Speed: 2}, AutoMove_Trigger: , Hierarchy_Select_Object_Count: ", {0, 0, 0}},
             Case{"rotation: [0, 50, 0], FollowController: {Target: Mark}", {3, 0, 0}},
             Case{"FollowController: {Target: Mark, ApplyTargetRotation: true, UpdateMode: 1}", {3, 0, 0}, {0, 0, 20}},
             Case{"RotateTowards: {Target: Mark, m_lockedTargetDistance: true, m_lockedDistToTarget: 1}",
                  {2, 0, 0},
                  {0, 0, 90}},
             Case{"Move: {points: [[10, 0, 0]], orients: [[0, 100, 0]]}", {4.53, 0, 0}, {0, 42.8, 0}},
         }) {
        // Doubled braces come out of fmt as single ones, so the keys land inside a YAML map. A key
        // that ends in a bare colon adds the script with no fields.
        load(fmt::format("It: {{{}}}\nMark: {{position: [0, 9, 9], rotation: [0, 0, 20]}}", each.keys));
        // Mark moves after loading, so a script that read its target just once at the start would
        // miss 3,0,9. The followers take x and y from it and keep their own z of 0.
        play("place Mark 3,0,9 \n frames 60");
        EXPECT_THAT(object("It").position(), IsAt(each.position, 0.06F)) << each.keys;
        EXPECT_LT(angle_between(object("It").rotation(), from_euler(each.angles)), 0.3F) << each.keys;
    }
}

TEST_F(Motion, SomeGrowByTheFrameAndSomeGoAfterTwoSeconds) {
    load("A: {Pim_Scale: }\nB: {Pim_AutoMove_Wait: }\nC: {Auto_VelocityMove: {GO_Main: D}}\nD: {}");
    // 115 frames are 1.92 s, just short of the two seconds; ten more make 2.08 s. The scale gains
    // 1 per frame from 1, which gives 116. C survives because its script removes the object named
    // in GO_Main.
    frames(115);
    EXPECT_EQ(object("A").local_scale(), Vec3(116, 1, 1));
    play("expect shown B \n expect shown D \n frames 10 \n expect gone B \n expect gone D \n expect shown C");
}

TEST_F(Motion, AFollowerLagsAndATetherHoldsTheDistanceItWasLockedAt) {
    load("Mark: {position: [3, 4, 0]}\nLag: {FollowController: {Target: Mark}}\nMoon: {RotateTowards: {Target: Mark}}");
    // Moon locks at the distance from the origin to 3,4,0, which is 5, so Mark at 20 pulls it to
    // 15. Once unlocked it stays at 15 while Mark goes to 40, and the measured distance becomes
    // 25.
    play(R"(
        frames 1
        call Moon:RotateTowards.LockPresentDistanceToTarget
        place Mark 20,0,0
        frames 2
        expect position Moon 15,0,0
        expect position Lag 3,4,0 2
        until 1 position Lag 20,0,0 0.05
        call Moon:RotateTowards.UnlockDistanceToTarget
        place Mark 40,0,0
        frames 1
        expect field Moon:RotateTowards.DistToTarget 25
    )");
}

TEST_F(Motion, WaypointsAreVisitedOnceAndTheFirstIsTheRestingPlace) {
    load("It: {Move: {points: [[1, 0, 0], [1, 2, 0], [5, 0, 0]], orients: [0, 0, 0], accuracy: 0.01}}");
    // The long wait shows that the round is not repeated: after the last waypoint the object goes
    // back to the first and is still there.
    play(R"(
        until 8 position It 1,0,0 0.11
        until 8 position It 1,2,0 0.11
        until 8 position It 5,0,0 0.11
        wait 30
        expect position It 1,0,0 0.01
    )");
}

TEST_F(Motion, APathIsRunAtAnEvenSpeedAgainAndAgain) {
    load(R"(
Road: {NamedPath: {name: Bend, nodes: [[0, 0, 0], [1, 0, 0], [10, 0, 0], [10, 0, 10]]}}
It: {position: [0, 5, 0], move: {pathName: Bend, playtime: 2}}
Lost: {move: {pathName: Nowhere}}
)");
    // The nodes are 1, 9 and 10 apart, about 20 units in 2 s, so half a second covers about 5.
    // With equal time per segment the object would still be short of the second node by then. The
    // second lap proves that the path starts over.
    for (int lap = 0; lap < 2; ++lap) {
        play("until 0.3 position It 0,0,0 0.2 \n wait 0.5 \n expect position It 5.2,0,-0.5 0.6");
        play("until 0.6 position It 10,0,0 0.15 \n until 1.1 position It 10,0,10");
    }
    EXPECT_TRUE(logged("no path named \"Nowhere\""));
}

TEST_F(Motion, AWaveRunsThroughTheChildrenFromTheLast) {
    load(
        "Fixed: {SinusoidalMovinObjects: {MovingDistance: 0, Amplitude: 2}, children: {A: , B: }}\n"
        "Wrapping: {SinusoidalMovinObjects: {Speed: -1.8}, children: {C: , D: }}");
    // Half a second brings the last child, B, to phase 1, and A before it is 0.42 further on. With
    // speed -1.8 the last child is at -0.9, and the 0.42 counts the same way, so C is at -1.32.
    frames(30);
    EXPECT_THAT(object("B").position(), IsAt(Vec3(0, 2 * std::sin(1), 0), 0.01F));
    EXPECT_THAT(object("A").position(), IsAt(Vec3(0.42, 2 * std::sin(1.42), 0), 0.01F));
    EXPECT_THAT(object("C").position(), IsAt(Vec3(-0.32, std::sin(-1.32), 0), 0.01F));
}

TEST_F(Motion, ASpawnerScattersTintedCopies) {
    write_asset("prefabs/cloud.yaml", "SpriteRenderer: {}");
    load(
        "Sky: {position: [9, 9, 9], Auto_SpawnerPosColor: {prefabs: [prefabs/cloud.yaml], timeToSpawn: 1, xPosition: 4,"
        " yMargin: [1, 3], scaleRandom_Range: 2, colorRandom_Range: 0.5}}");
    wait(20);
    EXPECT_NEAR(object("Sky").child_count(), 20, 3);
    for (const auto& cloud : object("Sky").children()) {
        // The copies are children of Sky at 9,9,9, yet their world x is 4, so the margins are
        // world coordinates. A y between 1 and 3 is the middle 2 give or take 1.
        EXPECT_THAT(cloud->position(), IsAt(Vec3(4, 2, 0), 1.001F));
        EXPECT_TRUE(cloud->local_scale().x > 1 && cloud->local_scale().x <= 2);
        const Color tint = cloud->get<SpriteRenderer>()->color;
        EXPECT_TRUE(tint != kWhite && std::min({tint.r, tint.g, tint.b}) >= 0.5F);
    }
}

TEST_F(Motion, TwoLayersCanPassThroughEachOther) {
    load(floor_block() + R"(
Rule: {PassLayerCollision: {PCollsion_A: Enemy, PCollsion_B: Default}}
Ghost: {layer: Enemy, position: [0, 1, 0], SphereCollider: , Rigidbody: }
Ball: {position: [3, 1, 0], SphereCollider: , Rigidbody: }
)");
    // Ghost has to sink through the floor, while Ball, left on its usual layer, has to stay on it;
    // that shows the rule touches just the named pair.
    wait(1.5F);
    EXPECT_LT(object("Ghost").position().y, -3);
    EXPECT_GT(object("Ball").position().y, 0);
}

using DebugAids = GameTest;

TEST_F(DebugAids, OnlyOneOverlayFollowsTheTimeScaleAndBothAreDrawn) {
    load("Real: {FPSDisplay: }\nScaled: {Orn_FPS_Display: }");
    set_time_scale(0.5F);
    wait(2);
    // At half time scale a frame of 16.7 ms counts as 8.3 ms for the scaled overlay, which
    // therefore reads 120 fps.
    EXPECT_EQ(on<FPSDisplay>("Real").reading(), "16.7 ms (60 fps)");
    EXPECT_EQ(on<Orn_FPS_Display>("Scaled").reading(), "8.3 ms (120 fps)");
    for (const char* name : {"Real", "Scaled"}) {
        // Each overlay is hidden in turn and the picture compared with one taken just before, so a
        // difference can come from that overlay alone.
        const Image before = playtest().picture();
        object(name).hide();
        frames(1);
        EXPECT_NE(playtest().picture().pixels, before.pixels) << name;
    }
}

TEST_F(DebugAids, TypedTextIsLoggedAndSpaceLoadsAScene) {
    load(
        "Box: {InputBox: , children: {Line: {Label: {text: open sesame}}}}\n"
        "It: {UIManager: {inputBox: Box}, SceneLoadMain: {loadscene: platformer}}");
    play(R"(
        call It:UIManager.GetMessage
        expect logged "open sesame"
        key Space
        until 10 scene platformer
    )");
}

TEST_F(DebugAids, TheMouseZoomsAndOrbitsWithinBounds) {
    load("Eye: {position: [0, 1, -4], Camera: , cameraViewObject: , Zoom_in: }");
    play("hold MouseRight");
    // The event is pushed before the frame that consumes it, so the camera gets 180 separate small
    // movements instead of one large one.
    for (int i = 0; i < 180; ++i, frames(1)) input().push(MouseEvent{{}, {1, -10}});
    const Vec3 eye = object("Eye").position();
    // The height stops at exactly 5 however far the mouse goes. The horizontal distance stays at
    // the 4 it began with, and the view stays aimed at the point 0,1,0.
    EXPECT_TRUE(eye.y == 5 && eye.x < -1);
    EXPECT_NEAR(glm::length(Vec2(eye.x, eye.z)), 4, 0.01);
    EXPECT_LT(angle_between(object("Eye").forward(), kUp - eye), 0.1F);
    EXPECT_NEAR(on<Camera>("Eye").field_of_view, 22, 0.01);
    play("release MouseRight \n frames 1 \n key MouseRight \n until 3 field Eye:Camera.field_of_view 40");
}

}  // namespace
}  // namespace nw
