/*
 * Stages small scenes as text, draws them, and compares the green level of pixels picked by their
 * place in the world. The stage has black ambient light, so brightness comes from what a test
 * adds. at() reads the last picture, so after a change a test must call draw(), or level(), which
 * draws first.
 */
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/scene_lighting.hpp"
#include "picture_test.hpp"

namespace nw {
namespace {

using Lighting = PictureTest;

const std::string kWall = "Wall: {position: [0, 0, 5], scale: 12, MeshRenderer: {shape: Quad}}\n";
constexpr Vec3 kWallCentre{0, 0, 5};

TEST_F(Lighting, ASpotLightsItsConeAndAShadowFallsBehindWhatStandsInIt) {
    // The torch stands one unit beside the camera, so the box does not hide its own shadow: the
    // camera's line to the shadow passes z = 2.5 at x = 0.5, and the box begins at x = 0.8.
    stage(kWall + R"(
Box: {position: [1, 0, 2.5], scale: 0.4, MeshRenderer: }
Torch: {position: [1, 0, 0], Light: {kind: Spot, shadows: true, spot_angle: 60, inner_angle: 40, range: 20}}
)");
    constexpr Vec3 kBehindBox{1, 0, 5};
    draw();
    EXPECT_LT(at(kBehindBox).g, 5);
    EXPECT_GT(at(kWallCentre).g, 80);
    EXPECT_GT(at({1, 0, 2.3F}).g, 80) << "the box shadows itself";
    // The angles span the full cone. This point is 2 off the axis at distance 5, about 22 degrees,
    // so it falls between the halves 20 and 30. The point at x = -3 is at about 39 degrees,
    // outside the cone.
    EXPECT_GT(at({-1, 0, 5}).g, 10) << "no spill around the core";
    EXPECT_LT(at({-1, 0, 5}).g, at(kWallCentre).g);
    EXPECT_LT(at({-3, 0, 5}).g, 5);

    on<MeshRenderer>("Box").cast_shadows = false;
    EXPECT_GT(level(kBehindBox), 80);
    on<Light>("Torch").set_enabled(false);
    EXPECT_EQ(level(kWallCentre), 0);
}

TEST_F(Lighting, LightsFadeWithDistanceAndMissWhatFacesAway) {
    stage(kWall + "Lamp: {position: [0, 0, 4], Light: {range: 4}}");
    draw();
    EXPECT_GT(at(kWallCentre).g, at({1.5F, 0, 5}).g + 30);
    EXPECT_EQ(at({4.5F, 0, 5}).g, 0);

    // From behind, the lamp meets the wall's back. Once it is directional, its place and range no
    // longer count, and it shines along +z onto the face.
    object("Lamp").set_position({0, 0, 6});
    EXPECT_EQ(level(kWallCentre), 0);
    on<Light>("Lamp").kind = Light::Kind::Directional;
    EXPECT_GT(level({4.5F, 0, 5}), 150);
}

TEST_F(Lighting, FogThickensWithDistance) {
    stage(R"(
Near: {position: [-1, 0, 2], MeshRenderer: {shape: Quad}}
Middle: {position: [0, 0, 8], MeshRenderer: {shape: Quad}}
Far: {position: [10, 0, 20], scale: 3, MeshRenderer: {shape: Quad}}
)");
    scene_lighting().fog_color = Color::grey(0.6F);
    scene_lighting().fog_density = 0.1F;
    draw();
    EXPECT_GT(at({0, 0, 8}).g, at({-1, 0, 2}).g + 30);
    EXPECT_GT(at({10, 0, 20}).g, at({0, 0, 8}).g + 15);
}

TEST_F(Lighting, TheShadowedSpotLightsTheFogInsideItsConeEvenWhereItsLightDoesNotReach) {
    stage(R"(
Far: {position: [0, 0, 20], scale: 40, MeshRenderer: {shape: Quad}}
Torch: {Light: {kind: Spot, shadows: true, intensity: 4, range: 6, spot_angle: 30, inner_angle: 20}}
)");
    // The wall at 20 is beyond the torch's range of 6, so its green is light scattered on the way.
    // The other point is about 27 degrees off the axis, outside the half angle of 15.
    constexpr Vec3 kInTheBeam{0, 0, 20};
    constexpr Vec3 kBesideIt{10, 0, 20};
    scene_lighting().fog_density = 0.1F;
    draw();
    EXPECT_GT(at(kInTheBeam).g, 20);
    EXPECT_EQ(at(kBesideIt).g, 0);

    scene_lighting().fog_density = 0;
    EXPECT_EQ(level(kInTheBeam), 0) << "clear air scatters nothing";
}

TEST_F(Lighting, EachBrightnessLevelOfEachSceneIsClearlyLighter) {
    struct Level {
        float grey, intensity;
    };
    const std::vector<std::vector<Level>> tables{{{0.14F, 1.6F}, {0.14F, 2.1F}, {0.14F, 2.6F}},
                                                 {{0.2F, 1}, {0.3207203F, 1}, {0.4323312F, 1}},
                                                 {{0.3389655F, 1}, {0.4089655F, 1}, {0.5089655F, 1}}};
    stage(kWall);
    for (const auto& table : tables) {
        int darker = 0;
        for (const Level& step : table) {
            scene_lighting().ambient_color = Color::grey(step.grey);
            scene_lighting().ambient_intensity = step.intensity;
            const int now = level(kWallCentre);
            EXPECT_GT(now, darker + 12);
            darker = now;
        }
    }
}

TEST_F(Lighting, ThePixelLightCountLimitsThePoolsOfLight) {
    stage(kWall + R"(
A: {position: [-0.5, 1.5, 4.5], Light: {range: 2}}
B: {position: [3, -1, 4.5], Light: {range: 2}}
C: {position: [-4, -1, 4.5], Light: {range: 2}}
)");
    // The lamps are more than 4 apart with a range of 2, so the wall half a unit behind each one
    // depends on that lamp alone, and the sum counts the lamps that were drawn.
    for (const int count : {1, 2, 3}) {
        quality().pixel_light_count = count;
        draw();
        const auto pool = [&](const char* lamp) { return at(object(lamp).position() + kForward / 2.0F).g > 120; };
        EXPECT_EQ(pool("A") + pool("B") + pool("C"), count);
    }
}

TEST_F(Lighting, ANormalMapTiltsTheSurfaceUnlessTexturesAreLimited) {
    // As a normal, 218 stands for 2 * 218 / 255 - 1, about 0.71, in both y and z, which tilts the
    // surface 45 degrees upwards. Below the lamp it then faces the light, and above the lamp it
    // turns away.
    write_texture("up.png", Image(4, 4, {128, 218, 218, 255}));
    stage(R"(
Wall: {position: [0, 0, 5], scale: 12, MeshRenderer: {shape: Quad, material: {detail_map: up.png}}}
Lamp: {position: [0, 0, 4], Light: }
)");
    draw();
    EXPECT_GT(at({0, -1.5F, 5}).g, at({0, 1.5F, 5}).g + 100);
    quality().texture_limit = 1;
    draw();
    EXPECT_NEAR(at({0, -1.5F, 5}).g, at({0, 1.5F, 5}).g, 5);
}

TEST_F(Lighting, ASceneWithoutLightingGetsItsOwnWhichEndsWithIt) {
    load("");
    scene_lighting().fog_density = 0.5F;
    EXPECT_EQ(scene_lighting().fog_density, 0.5F);
    load("");
    EXPECT_EQ(scene_lighting().fog_density, 0);
}

}  // namespace
}  // namespace nw
