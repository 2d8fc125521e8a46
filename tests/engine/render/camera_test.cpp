/*
 * Draws small staged levels and checks the pictures by the colours at chosen points, which covers
 * cameras, effects, the overlay and the change of scenes. A test calls stage to load a level, then
 * draw to fill picture_, which at reads at a world point. In contrast, level draws afresh before
 * it reads, so two calls in a row show two frames. The picture is 320 by 180 pixels. The last two
 * tests draw nothing: one tries to open a window, the other hands made-up times to a frame
 * limiter.
 */
#include <gmock/gmock.h>

#include "engine/render/camera_effects.hpp"
#include "engine/render/display.hpp"
#include "engine/render/frame_limiter.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/scene_lighting.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/scenes.hpp"
#include "picture_test.hpp"

namespace nw {
namespace {

using Cameras = PictureTest;

const std::string kBrightSquare =
    "Square: {position: [0, 0, 5], MeshRenderer: {shape: Quad, material: {unlit: true}}}\n";

TEST_F(Cameras, ScreenAndWorldPointsAgreeWithEachOtherAndWithThePicture) {
    stage("Dot: {position: [6, 2, -2], scale: 0.3, MeshRenderer: {material: {unlit: true}}}");
    Camera& camera = *Camera::main();
    camera.object().set_position({1, 0, 0});
    // Facing +x, the camera has -z on its right, so Dot lies 5 ahead, 2 to the right and 2 up. It
    // must appear right of and above the centre at 160, 90, with y counted upwards and the
    // distance ahead in z.
    camera.object().set_euler({0, 90, 0});
    const Vec3 dot = object("Dot").position();
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 on_screen = camera.world_to_screen(dot);
        EXPECT_GT(on_screen.x, 180);
        EXPECT_GT(on_screen.y, 110);
        EXPECT_NEAR(on_screen.z, 5, 1e-3);
        EXPECT_LT(glm::distance(camera.screen_to_world(on_screen), dot), 1e-3);
        const Ray ray = camera.screen_ray(on_screen);
        EXPECT_LT(glm::distance(ray.at(glm::distance(ray.origin, dot)), dot), 1e-3);
        EXPECT_GT(level(dot), 150);
    }
}

TEST_F(Cameras, ADeeperCameraDrawsItsLayersOverTheOthers) {
    stage(R"(
Top: {Camera: {depth: 1, clears: false, layers: [Held], background: [0, 0, 1]}}
Wall: {position: [0, 0, 2], scale: 9, MeshRenderer: {shape: Quad, material: {unlit: true, color: [1, 0, 0]}}}
Item: {layer: Held, position: [0, 0, 5], MeshRenderer: {material: {unlit: true, color: [0, 1, 0]}}}
)");
    const auto centre_and_side = [&] {
        draw();
        return hue(at({0, 0, 5})) + " " + hue(at({3, 0, 5}));
    };
    // Wall is nearer than Item, but Top draws after the main camera, and the depth left by that
    // camera must not hide what Top draws.
    EXPECT_EQ(centre_and_side(), "g r");
    on<Camera>("Top").clears = true;
    // Clearing paints Top's blue background over all that the main camera drew.
    EXPECT_EQ(centre_and_side(), "g b");
    on<Camera>("Top").depth = -1;
    // Top now comes first and is painted over by the main camera, for which Wall hides Item.
    EXPECT_EQ(centre_and_side(), "r r");
}

// A hand that reaches into a wall stays whole, and its parts still hide one another.
TEST_F(Cameras, WhatIsDrawnInFrontShowsThroughTheWorldAndStillHidesItself) {
    stage(R"(
Wall: {position: [0, 0, 0.3], scale: 9, MeshRenderer: {shape: Quad, material: {unlit: true, color: [1, 0, 0]}}}
Hand: {position: [0, 0, 0.5], scale: 0.1, MeshRenderer: {in_front: true, material: {unlit: true, color: [0, 1, 0]}}}
Sleeve: {position: [0, 0, 0.7], scale: 0.4, MeshRenderer: {in_front: true, material: {unlit: true, color: [0, 0, 1]}}}
)");
    const auto hand_and_sleeve = [&] {
        draw();
        return hue(at({0, 0, 0.5})) + " " + hue(at({0.15F, 0, 0.7F}));
    };
    // In the middle Hand is nearer and hides Sleeve, while the line to the second point passes
    // beside Hand and meets Sleeve.
    EXPECT_EQ(hand_and_sleeve(), "g b");
    object("Wall").set_position({0, 0, 0.06F});
    EXPECT_EQ(hand_and_sleeve(), "g b");
    on<MeshRenderer>("Hand").in_front = false;
    on<MeshRenderer>("Sleeve").in_front = false;
    EXPECT_EQ(hand_and_sleeve(), "r r");
}

TEST_F(Cameras, EffectsShowOnlyWhileEnabled) {
    stage(kBrightSquare);
    Object& camera = object("Camera");
    // Square ends at x 0.5, so this point stays dark unless an effect spreads light to it.
    constexpr Vec3 kBeside{0.7F, 0, 5};
    draw();
    const Image plain = picture_;
    ASSERT_EQ(at(kBeside).g, 0);

    auto& bloom = camera.add<BloomEffect>();
    EXPECT_GT(level(kBeside), 2);
    bloom.set_enabled(false);

    auto& glitch = camera.add<GlitchEffect>();
    draw();
    EXPECT_FALSE(picture_.pixels == plain.pixels);
    glitch.set_enabled(false);
    draw();
    // A disabled effect must leave no trace, so the pictures are compared pixel for pixel.
    EXPECT_TRUE(picture_.pixels == plain.pixels);

    auto& blur = camera.add<MotionBlur>();
    // The blur mixes in earlier frames, so one that shows Square has to be drawn before it is
    // hidden.
    draw();
    object("Square").hide();
    const int trail = level({0, 0, 5});
    EXPECT_GT(trail, 100);
    // This draws one more frame, in which the trail has faded further.
    EXPECT_LT(level({0, 0, 5}), trail);
    blur.set_enabled(false);
    EXPECT_EQ(level({0, 0, 5}), 0);
}

TEST_F(Cameras, AntiAliasingSoftensSlantedEdges) {
    stage(kBrightSquare);
    object("Square").rotate({0, 0, 20});
    const auto half_lit_pixels = [&] {
        draw();
        // Counts pixels that are neither dark nor fully lit. Without smoothing a slanted edge has
        // none.
        return std::ranges::count_if(picture_.pixels, [](Pixel pixel) { return pixel.g > 20 && pixel.g < 190; });
    };
    EXPECT_EQ(half_lit_pixels(), 0);
    quality().anti_aliasing = 2;
    EXPECT_GT(half_lit_pixels(), 60);
}

TEST_F(Cameras, TheOverlayIsClippedLayeredAndUntouchedByTheFilmLook) {
    stage("");
    Camera::main()->background = Color::grey(0.5F);
    scene_lighting().vignette = 0.6F;
    const auto texture = std::make_shared<Texture>(Image(2, 2, kRedPixel));
    // This painter is added first and still ends up on top, since the layer decides and not the
    // order of adding. Its clip keeps rows 0 to 4, so the pixel at 9, 4 is green and the one below
    // shows the red widget.
    graphics().add_painter(OverlayLayer::Device, [](Overlay& overlay) {
        overlay.set_clip(Rect{0, 0, 10, 5});
        overlay.add({0, 0, 40, 40}, nullptr, {0, 1, 0, 1});
    });
    graphics().add_painter(OverlayLayer::Widgets, [&](Overlay& overlay) {
        overlay.add({0, 0, 20, 20}, texture.get());
    });
    draw();
    EXPECT_EQ(picture_.at(9, 4), kGreenPixel);
    EXPECT_EQ(picture_.at(9, 5), kRedPixel);
    // The vignette darkens the scene's corner against its middle, while the overlay colours above
    // match exactly.
    EXPECT_LT(picture_.at(319, 179).g + 40, picture_.at(160, 90).g);

    // The painter keeps a plain pointer, so the new picture, here of another size, has to go into
    // the same Texture.
    texture->update(Image(4, 1, kBluePixel));
    draw();
    EXPECT_EQ(picture_.at(9, 5), kBluePixel);
}

TEST_F(Cameras, OnlyASolidCoverOfTheWholeScreenSparesTheScene) {
    stage(kBrightSquare);
    struct Cover {
        Rect area{0, 0, 320, 180};
        float alpha = 1;
        std::optional<Rect> clip;
        bool additive = false;
    } cover;
    // The painter reads cover by reference, so assigning to it changes the next frame without
    // adding another painter.
    graphics().add_painter(OverlayLayer::Widgets, [&](Overlay& overlay) {
        overlay.set_clip(cover.clip);
        overlay.set_additive(cover.additive);
        overlay.add(cover.area, nullptr, {0, 0, 1, cover.alpha});
    });
    // The one draw call is the cover itself, which means the scene behind it was not drawn at all.
    EXPECT_EQ(playtest().display().draw().draw_calls, 1);
    EXPECT_EQ(playtest().display().capture().at(160, 90), kBluePixel);

    // It ends at x 150, short of the centre at 160 where Square is looked for.
    const Rect left_half{0, 0, 150, 180};
    for (const Cover& partial : {Cover{left_half}, {.alpha = 0.5F}, {.clip = left_half}, {.additive = true}}) {
        cover = partial;
        EXPECT_GT(level({0, 0, 5}), 100);
    }
}

TEST_F(Cameras, AComingSceneIsUploadedUnseenBeforeItTakesOver) {
    write_texture("textures/coming.png", Image(4, 4, kGreenPixel));
    write_asset("scenes/Coming.yaml", R"(
Camera: {tag: MainCamera, Camera: }
Wall: {position: [0, 0, 2], MeshRenderer: {material: {unlit: true, texture: textures/coming.png}}}
)");
    stage(kBrightSquare);
    draw();
    const Image before = picture_;
    bool prepared = false;
    // The display's prepare stands left of && so that it runs on each query and the upload goes
    // on, while the flag alone holds back the change of scene.
    scenes().prepare = [&](const auto& scene) { return playtest().display().prepare(scene) && prepared; };
    const auto load = scenes().load_async("Coming");
    frames(3);
    draw();
    EXPECT_FALSE(load->done());
    EXPECT_TRUE(picture_.pixels == before.pixels);
    // Nothing left to take means that the display already fetched the texture's levels, though
    // Coming has not been shown.
    EXPECT_TRUE(resources().load<Texture>("textures/coming.png")->take_new_levels().empty());

    prepared = true;
    play("until 1 scene Coming");
    draw();
    EXPECT_GT(at({0, 0, 2}).g, at({0, 0, 2}).r + 100);
}

// Each scene's shaders take megabytes of the driver, and the next scene's must not be dropped with them.
TEST_F(Cameras, TheShadersOfAGoneSceneAreDroppedAndThoseOfTheNextAreKept) {
    write_asset("scenes/Next.yaml", R"(
Camera: {tag: MainCamera, Camera: }
Wall: {position: [0, 0, 2], MeshRenderer: {material: {unlit: true}}}
)");
    for (const bool prepared : {true, false}) {
        SCOPED_TRACE(prepared ? "prepared behind the old scene" : "loaded at once");
        stage(kBrightSquare + "Lit: {position: [1, 0, 5], MeshRenderer: {shape: Quad}}\n");
        const int before = playtest().display().draw().programs;
        if (prepared) {
            scenes().prepare = [&](const auto& scene) { return playtest().display().prepare(scene); };
            scenes().load_async("Next");
            play("until 1 scene Next");
        } else {
            play("scene Next");
        }
        const DrawStatistics first = playtest().display().draw();
        // Next needs the unlit program but not the one for Lit. So one program goes, and the
        // shared one survives without being compiled again.
        EXPECT_EQ(first.programs, before - 1);
        EXPECT_EQ(first.programs_compiled, 0);
        // The second pass must load at once, so the hook of the first one may not stay behind.
        scenes().prepare = nullptr;
    }
}

TEST(Windows, WithoutADisplayOpeningOneFailsInPlainWords) {
    // With these unset, the environment names no display server and SDL is not told which video
    // driver to use.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    EXPECT_THAT([] { Window window({}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("OpenGL ES 3.0")));
}

TEST(FrameLimiting, HoldsTheRateButDoesNotRushAfterASlowFrame) {
    using namespace std::chrono_literals;
    FrameLimiter limiter;
    // The times are passed in, so nothing sleeps. At 40 frames a second the slots are 25 ms apart.
    const auto start = FrameLimiter::Clock::time_point() + 1h;
    EXPECT_EQ(limiter.schedule(40, start), start);
    EXPECT_EQ(limiter.schedule(40, start + 10ms), start + 25ms);
    // The slot after 25 ms is 50 ms, although the call came late at 38 ms, so small delays do not
    // add up. At 500 ms the next slot is long past: the frame starts at once and the slots count
    // from there, which gives 525 and no burst of frames to catch up.
    EXPECT_EQ(limiter.schedule(40, start + 38ms), start + 50ms);
    EXPECT_EQ(limiter.schedule(40, start + 500ms), start + 500ms);
    EXPECT_EQ(limiter.schedule(40, start + 501ms), start + 525ms);
    // A rate of 0 means no limit, so the answer is the time passed in.
    EXPECT_EQ(limiter.schedule(0, start + 526ms), start + 526ms);
}

}  // namespace
}  // namespace nw
