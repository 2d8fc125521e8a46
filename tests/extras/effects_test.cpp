/*
 * Checks scripted effects on lights, materials, cameras and objects by the values they leave
 * behind after a given time. Each test loads one object called It, which the fixture's helpers
 * read, lets frames or seconds pass, and compares intensity, texture offset, position or existence
 * with figures worked out from the fields. The last test compares whole pictures instead, for
 * effects whose result shows on screen.
 */
#include <set>

#include "../engine/render/picture_test.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_system.hpp"
#include "support/level_blocks.hpp"

namespace nw {
namespace {

class Effects : public GameTest {
protected:
    float intensity() { return on<Light>("It").intensity; }
    const Material& material() { return *on<Renderer>("It").shared_material(); }
    // Samples once per frame, and the set folds repeated values together: its size tells how many
    // different intensities were seen, not how often they changed.
    std::set<float> intensities_over(int count) {
        std::set<float> seen;
        for (int i = 0; i < count; ++i) {
            frames(1);
            seen.insert(intensity());
        }
        return seen;
    }
};

TEST_F(Effects, ALightBlinksWithinItsRangeAndHoldsEachValue) {
    load("It: {Light: , Ulv_LightBlink: {MinIntensity: 2, MaxIntensity: 3, MinTime: 0.16, MaxTime: 0.16}}");
    const std::set<float> seen = intensities_over(100);
    // Ten values in 100 frames mean that each was held for about ten frames, the 0.16 seconds set
    // as both shortest and longest time.
    EXPECT_EQ(seen.size(), 10U);
    EXPECT_TRUE(*seen.begin() >= 2 && *seen.rbegin() <= 3);
    play("set It:Ulv_LightBlink.BlinkOn false");
    EXPECT_EQ(intensities_over(30).size(), 1U);
}

TEST_F(Effects, AHauntedLightFlickersOnlyJustAboveTheGhost) {
    // The light hangs at height 3. It flickers with the ghost 1 or 2 below it, but not level with
    // it or 3 below, and at 19 units to the side but not at 20. Hiding comes straight after a
    // flickering position, so the hiding itself must be what calms the light.
    load("It: {position: [0, 3, 0], Light: {intensity: 7}, Ulv_LightBlinkTrigger: }\nGameObjectHatman: {}");
    for (const auto& [change, flickers] : {std::pair{"place GameObjectHatman 0,0,0", false},
                                           {"place GameObjectHatman 19,1,0", true},
                                           {"place GameObjectHatman 20,1,0", false},
                                           {"place GameObjectHatman 0,3,0", false},
                                           {"place GameObjectHatman 0,2,0", true},
                                           {"hide GameObjectHatman", false}}) {
        play(change);
        // A calm light must be back at exactly 7, even when the step before made it flicker.
        EXPECT_EQ(intensities_over(5) != std::set{7.0F}, flickers) << change;
    }
}

TEST_F(Effects, AScriptedLightGoesThroughItsPhases) {
    struct Case {
        const char* fields;
        float after, intensity;
    };
    // From 2 the light fades by 1 a second. With revOnTime 1 it turns at 1 and climbs for 3
    // seconds to 4; with 2.5 it is dark before the turn and stays so. With keepOnTime 0.5 it holds
    // at 1.5, and a keepTime of 1 lets it fade again from 1.5 seconds, reaching 1 at 2 seconds.
    // The flashing light rises to 2.5 by 0.5 seconds, falls to 1 by 2, and is at 1.3 by 2.3.
    for (const Case& each : {
             Case{"", 0.5, 1.5},
             Case{"flashFlg: true", 0.5, 1.8},
             Case{"revOnTime: 1", 4, 4},
             Case{"revOnTime: 2.5", 4, 0},
             Case{"keepOnTime: 0.5", 3, 1.5},
             Case{"keepOnTime: 0.5, keepTime: 1", 2, 1},
             Case{"flashingFlg: true, minLight: 1, maxLight: 2.5", 2.3, 1.3},
             Case{"flashingFlg: true, flashingOff: 1, flashingOffPower: 2, flashingOffIntensity: 5", 2, 3},
         }) {
        load(fmt::format("It: {{Light: {{intensity: 2}}, Sov_Trul_Lighting: {{{}}}}}", each.fields));
        wait(each.after);
        EXPECT_NEAR(intensity(), each.intensity, 0.08) << each.fields;
    }
    // A fade that would overshoot in its last frame ends dark, not darker than dark.
    load("It: {Light: {intensity: 0.01}, Sov_Trul_Lighting: }");
    frames(2);
    EXPECT_EQ(intensity(), 0);
}

TEST_F(Effects, RainSoaksAndDriesASurfaceWithinItsBounds) {
    load(
        "It: {MeshRenderer: , RainMaterialParameter: {RendMat: ., Rainy: true, WantedParam_M: 0.1, WantedParam_S: 0.9,"
        " EndWantedParam_M: 0.05}}");
    wait(4);
    // Metallic has reached its wanted value by now, while glossiness is still far short of 0.9, so
    // one is checked at its bound and the other on the way.
    EXPECT_NEAR(material().metallic, 0.1, 0.002);
    EXPECT_NEAR(material().glossiness, 0.2, 0.002);
    play("set It:RainMaterialParameter.Rainy false \n wait 2");
    // Drying stops metallic at its end value of 0.05 rather than at zero.
    EXPECT_NEAR(material().metallic, 0.05, 0.002);
    EXPECT_NEAR(material().glossiness, 0.1, 0.002);
}

TEST_F(Effects, ScrollersMoveTheirOwnTexture) {
    // Offsets are those after 3 seconds, with whole turns dropped: a speed of -0.4 gives -1.2,
    // which leaves -0.2. The background ones follow the camera instead of the clock. It moves by 4
    // and -2, so 4 * 0.3 = 1.2 leaves 0.2 across, and -2 * 0.3 = -0.6 remains upright.
    for (const auto& [components, offset] : std::initializer_list<std::pair<const char*, Vec2>>{
             {"MeshRenderer: , Drellhouse_UVW_Animated: ", {3, 0}},
             {"MeshRenderer: {enabled: false}, Drellhouse_UVW_Animated: ", {0, 0}},
             {"MeshRenderer: , Pim_UVAnimation: ", {0, 1.5}},
             {"MeshRenderer: , UVAnimation: {speed: -0.4}", {-0.2, 0}},
             {"SpriteRenderer: , UVAnimation: {Used_2D: true}", {0.5, 0}},
             {"MeshRenderer: , UV_TextureAnimation: {speed: 0.1}", {0.3, 0}},
             {"MeshRenderer: , UV_TextureAnimation: {speed: 0.1, offsetX: true, offsetY: false}", {0, 0.3}},
             {"MeshRenderer: , UV_TextureAnimation: {speed: 0.1, offsetX: true}", {0, 0}},
             {"MeshRenderer: , BackGroundController: {Midground: ., speedMG: 0.3}", {0.2, 0}},
             {"MeshRenderer: , BackGroundController_UpDown: {Forceground: ., speedFG: 0.3}", {0, -0.6}},
         }) {
        restart();
        load(fmt::format("It: {{{}}}\nEye: {{tag: MainCamera, position: [1, 1, 0], Camera: }}", components));
        play("wait 1 \n place Eye 5,-1,0 \n wait 2");
        EXPECT_THAT(Vec3(material().texture_offset, 0), IsAt(Vec3(offset, 0), 0.02F)) << components;
    }
    // The scrolling must have changed the object's own material, not the plain one that others
    // share.
    EXPECT_EQ(Material::plain()->texture_offset, Vec2(0));
}

TEST_F(Effects, AShakeDiesDownAndLeavesTheObjectAskew) {
    // The second script sits on another object and shakes It through its TargetObj field. The
    // scene is loaded anew for each, since the shake does not return the object to its exact
    // place.
    for (const auto* shake : {"It:ObjectShake", "Hand:ObjectShake_Pub"}) {
        load("It: {position: [5, 0, 0], ObjectShake: }\nHand: {ObjectShake_Pub: {TargetObj: It}}");
        play(fmt::format("frames 5 \n expect position It 5,0,0 0 \n call {}.Shake \n frames 1", shake));
        play("expect position It 5,0,0 0.3 \n expect not position It 5,0,0 0.02 \n frames 151");
        const Vec3 rest = object("It").position();
        frames(5);
        // Exact comparison on purpose: the object must have stopped completely, yet slightly off
        // its starting point.
        EXPECT_TRUE(object("It").position() == rest && rest != Vec3(5, 0, 0)) << shake;
        EXPECT_THAT(rest, IsAt(Vec3(5, 0, 0), 0.01F));
    }
}

TEST_F(Effects, ACameraShakesForTwiceItsDurationAndIsThenPinned) {
    load("It: {position: [5, 0, 0], Orn_CameraShake: {shakeDuration: 1}}");
    // At 1.9 seconds it still shakes although shakeDuration is 1, and by 2.1 it has ended. Moving
    // the object afterwards shows the pinning: one frame later it is back at its start.
    play(R"(
        wait 1.9
        expect not position It 5,0,0 0.001
        expect position It 5,0,0 0.3
        wait 0.2
        place It 9,9,9
        frames 1
        expect position It 5,0,0
    )");
}

TEST_F(Effects, DestroyersTakeTheirObjectOnTime) {
    // MaxTimeParticle counts just when isParticle is set: the same 0.4 and 1 give a life of 0.4
    // without it and 0.4 + 1 = 1.4 with it. The second entry expects its object to go on time even
    // though the component is disabled.
    for (const auto& [components, life] : std::initializer_list<std::pair<const char*, float>>{
             {"Jorc02_DeadTime: {deadTime: 0.5}", 0.5},
             {"Jorm_DeadTime: {deadTime: 0.7, enabled: false}", 0.7},
             {"AutoDestroy: ", 3},
             {"Sov_Trul_ThisDestroy: ", 1},
             {"Pim_AutoDestruct: ", 2},
             {"Druv_Destroy: {TimeDestroy: 0.4}", 0.4},
             {"Druv_DestroyObject: {TimeDestroy: 0.4, MaxTimeParticle: 1}", 0.4},
             {"ParticleSystem: , Druv_DestroyObject: {TimeDestroy: 0.4, MaxTimeParticle: 1, isParticle: true, "
              "Particle: .}",
              1.4},
         }) {
        load(fmt::format("It: {{{}}}", components));
        // The two checks fall 0.05 seconds before and after the due time, so going too early fails
        // as well as going too late.
        wait(life - 0.05F);
        EXPECT_TRUE(find("It")) << components;
        wait(0.1F);
        EXPECT_FALSE(find("It")) << components;
    }
}

using EffectPictures = PictureTest;

TEST_F(EffectPictures, EachMaterialEffectChangesThePicture) {
    write_texture("quarters.png", quarters());
    // The effects start disabled so that a picture can be taken without them. Where a speed or
    // rate is 0, the change must come from something other than scrolling.
    const char* const effects[] = {
        "RainMaterialParameter: {RendMat: ., Rainy: true, TimeParam_Smooth: 0.8, WantedParam_S: 1, enabled: false}",
        "LightningBoltPlay: {Target: ., enabled: false}",
        "StylePopDistortion: {_distortionPow: 8, enabled: false}",
        "UVAnimation: {speed: 0, Color_R: 0.1, enabled: false}",
        "Pim_UVAnimation: {enabled: false}",
        "Drellhouse_UVW_Animated: {uvAnimationRate: 0, enabled: false}",
    };
    for (const char* effect : effects) {
        restart({.game = {.screen_size = {320, 180}}});
        stage(
            fmt::format("Lamp: {{Light: }}\nIt: {{position: [0, 0, 1.5], {},"
                        " MeshRenderer: {{shape: Quad, material: {{texture: quarters.png}}}}}}",
                        effect));
        play("set ZelDataStartScene:ZelDataStartScene.LightingEffect_Start true \n frames 1");
        const Image before = playtest().picture();
        // Two pictures without the effect must match exactly; otherwise a difference later on
        // would prove nothing.
        ASSERT_EQ(playtest().picture().pixels, before.pixels);
        // The effect is written before the MeshRenderer in the scene, which makes it the first
        // component; swapping the two would switch the wrong one on.
        object("It").components().front()->set_enabled(true);
        wait(0.2F);
        EXPECT_NE(playtest().picture().pixels, before.pixels) << effect;
    }
}

}  // namespace
}  // namespace nw
