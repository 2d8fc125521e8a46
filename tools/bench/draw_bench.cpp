/*
 * Times whole frames drawn offscreen, for the floor that `show_floor` sets up and for a corridor
 * built here out of simple shapes and four lights. Each benchmark makes its world and scene first
 * and then hands the world to `time_frames`, which passes the drawing to every step as a callback.
 * The corridor is run at several quality levels, so that their costs can be compared.
 */
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/floor.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/components.hpp"
#include "engine/render/display.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/scene_lighting.hpp"

namespace nw::bench {
namespace {

constexpr float kFrameTime = 1.0F / 60;
// Width, height and length. The corridor is centred on x and y and runs from z = 0 to 18.
constexpr Vec3 kCorridor{3.2F, 3, 18};
constexpr int kBallCount = 84;  // With the walls, about 50,000 triangles.

// Called once for a corridor, whose shapes then all share the one material.
Asset<Material> plaster() {
    Material material;
    material.texture = speckled(512, {160, 160, 140, 255});
    material.detail_map = speckled(256, {148, 148, 255, 200});
    material.texture_scale = Vec2(2);
    return std::make_shared<const Material>(material);
}

Object& add_shape(Shape shape, const Asset<Material>& material, Vec3 position, Vec3 scale) {
    Object& object = spawn("Shape");
    object.set_position(position);
    object.set_local_scale(scale);
    auto& renderer = object.add<MeshRenderer>();
    renderer.shape = shape;
    renderer.material = material;
    return object;
}

void add_corridor() {
    const Asset<Material> material = plaster();
    // Each turn adds a side wall and a floor or ceiling: -0.5 puts them at x = -1.6 and y = -1.5,
    // and 0.5 at the opposite sides. Their centre at z = 9 makes them span the whole length.
    for (const float side : {-0.5F, 0.5F}) {
        add_shape(Shape::Cube, material, {side * kCorridor.x, 0, kCorridor.z / 2}, {0.1F, kCorridor.y, kCorridor.z});
        add_shape(Shape::Cube, material, {0, side * kCorridor.y, kCorridor.z / 2}, {kCorridor.x, 0.1F, kCorridor.z});
    }
    add_shape(Shape::Quad, material, {0, 0, kCorridor.z}, kCorridor);
    for (int ball = 0; ball < kBallCount; ++ball) {
        // The balls keep to the lower half and start 3 along the corridor. Their centres stay 0.3
        // from the middle of the side walls, which are at 1.6.
        const Vec3 place{random_float(-1.3F, 1.3F), random_float(-1.3F, 0), random_float(3, kCorridor.z)};
        add_shape(Shape::Sphere, material, place, Vec3(0.35F));
    }
}

void add_lights(Object& camera) {
    scene_lighting().fog_density = 0.04F;
    // With a range of 6 the lamps overlap: along z they reach from -2 to 10, 3 to 15 and 8 to 20.
    // Between 8 and 10 all three meet, and the flashlight's range of 16 makes four, as many as the
    // highest `pixel_light_count` below.
    for (const float distance : {4.0F, 9.0F, 14.0F}) {
        Object& lamp = spawn("Lamp");
        lamp.set_position({0, 1, distance});
        lamp.add<Light>().range = 6;
    }
    // A child of the camera, so it follows the view. It is the only light here that is told to
    // cast shadows.
    Object& hand = camera.add_child("Flashlight");
    hand.set_local_position({0.2F, -0.2F, 0});
    auto& flashlight = hand.add<Light>();
    flashlight.kind = Light::Kind::Spot;
    flashlight.shadows = true;
    flashlight.range = 16;
}

void time_frames(benchmark::State& state, World& world) {
    Display display({.offscreen = true});
    DrawStatistics drawn;
    const auto draw = [&] {
        drawn = display.draw();
        // Inside the callback, so that its time counts towards the frame.
        display.finish();
    };
    world.step(kFrameTime, draw);  // Uploads and compiles.
    for ([[maybe_unused]] auto frame : state) world.step(kFrameTime, draw);
    // `drawn` is overwritten by each frame, so these are the counts of the last one and not a sum.
    state.counters["draw_calls"] = drawn.draw_calls;
    state.counters["triangles"] = drawn.triangles;
}

void draw_floor(benchmark::State& state) {
    World world(1);
    show_floor();
    time_frames(state, world);
}

void draw_corridor(benchmark::State& state, Quality level) {
    World world(1);
    // Comes before the scene is built, which adds cameras, lights and renderers.
    render::register_components(world.registry());
    // Set before the display is made and the first frame is drawn, so that no timed frame has to
    // adapt to a new level.
    quality() = level;
    add_corridor();
    add_lights(spawn("Camera").add<Camera>().object());
    time_frames(state, world);
}

// Wall-clock time decides, since a frame may also wait for work done outside the calling thread.
// The processor time reported is that of the whole process, not of one thread.
void in_real_time(benchmark::internal::Benchmark* run) {
    run->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(draw_floor)->Apply(in_real_time);
// Differs from `high` only in leaving `anti_aliasing` at its default, so the two together show
// what that costs.
BENCHMARK_CAPTURE(draw_corridor, all_lights, Quality{.pixel_light_count = 4})->Apply(in_real_time);
BENCHMARK_CAPTURE(draw_corridor, low, Quality{.pixel_light_count = 1, .texture_limit = 1})->Apply(in_real_time);
BENCHMARK_CAPTURE(draw_corridor, middle, Quality{.pixel_light_count = 3})->Apply(in_real_time);
BENCHMARK_CAPTURE(draw_corridor, high, Quality{.pixel_light_count = 4, .anti_aliasing = 2})->Apply(in_real_time);

}  // namespace
}  // namespace nw::bench
