/*
 * Plays a scripted walk with the chaser always near and reports the spread of its frame costs,
 * along with memory and the cost of a nearly empty frame. `time_walk` hooks itself into the
 * playtest's frames and collects one cost for each. `measure_walk` then turns the list into
 * medians and 99th percentiles. The floor is timed last, once the walk's Playtest is gone.
 */
#include <fmt/core.h>

#include "bench/figures/figures.hpp"
#include "bench/floor.hpp"
#include "engine/render/display.hpp"
#include "ingame/health_manager.hpp"
#include "playtest/measuring.hpp"
#include "playtest/playtest.hpp"

namespace nw::bench {
namespace {

using namespace playtest;

constexpr int kFloorFrames = 300;
constexpr float kChaserDistance = 3;

std::vector<double> time_floor() {
    World world(1);
    show_floor();
    Display display({.offscreen = true});
    std::vector<double> times;
    times.reserve(kFloorFrames);
    for (int frame = 0; frame < kFloorFrames; ++frame) {
        // Waiting for the picture inside the timed part makes the time cover the finished drawing,
        // not just the handing over of commands.
        times.push_back(milliseconds_of([&] {
            display.draw();
            display.finish();
        }));
    }
    return times;
}

/// The chaser hunts as she always does, but is put back before the player in every frame, and nothing can kill them.
void keep_chase_going(Object& player, Object& chaser) {
    chaser.set_position(player.position() + player.forward() * kChaserDistance);
    // Health is refilled to 32767 in every frame, so damage never adds up over the walk.
    Tavo_HealthManager& life = *player.get<Tavo_HealthManager>();
    life.health = life.maxHealth = std::numeric_limits<std::int16_t>::max();
}

void play(Playtest& test, const std::string& script) { test.run(resources().read(script), script); }

std::vector<FrameCost> time_walk(int quality_level) {
    Playtest test;
    // Both scripts are read through `resources()`, so the folder has to be added before the first
    // `play`.
    resources().add_root(BENCH_FOLDER);
    choose_options(test, quality_level);
    play(test, "take_flashlight.play");
    draw_timed_frame(test);  // The first picture belongs to the loading.

    Object& player = test.stage().object("Player");
    Object& chaser = test.stage().object("Girl");
    std::vector<FrameCost> costs;
    // Installed after the flashlight script and the first picture, so that neither adds to the
    // costs.
    test.frame_runner = [&] {
        keep_chase_going(player, chaser);
        costs.push_back(draw_timed_frame(test));
    };
    play(test, "walk.play");
    test.expect_no_faults();
    return costs;
}

// The measure may be a member function, a data member or a lambda, because it is called through
// `std::invoke`. With 200 costs the median is sorted value 100 and the p99 is value 198, counted
// from 0. An empty list makes `percentile` throw.
template <class Measure>
void report_spread(std::string_view name, const std::vector<FrameCost>& costs, Measure measure) {
    std::vector<double> values;
    values.reserve(costs.size());
    for (const FrameCost& cost : costs) values.push_back(std::invoke(measure, cost));
    report(fmt::format("{}_median", name), percentile(values, 50));
    report(fmt::format("{}_p99", name), percentile(values, 99));
}

}  // namespace

void measure_walk(int quality_level) {
    const std::vector<FrameCost> costs = time_walk(quality_level);
    report_spread("frame", costs, &FrameCost::total);
    report_spread("logic", costs, &FrameCost::logic);
    report_spread("triangles", costs, [](const FrameCost& cost) { return cost.drawn.triangles; });
    // Peak memory never falls again, so it is read before the floor's world and display can add to
    // it.
    report("peak_memory", memory_megabytes("VmHWM"));
    report("library_memory", memory_megabytes("RssFile"));
    report("floor", percentile(time_floor(), 50));
}

}  // namespace nw::bench
