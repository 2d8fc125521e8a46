/*
 * Reports what a change of scene costs in time and memory. One figure follows a single load frame
 * by frame at a player's pace, the other goes back and forth between the menu and the hospital and
 * compares memory. Both start from a fresh Playtest, reach their starting scene through `visit`,
 * and check for faults only after the figures are reported.
 */
#include "bench/figures/figures.hpp"
#include "engine/render/display.hpp"
#include "engine/render/frame_limiter.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/scenes.hpp"
#include "frontend/option_keys.hpp"
#include "frontend/scene_loader.hpp"
#include "playtest/measuring.hpp"
#include "playtest/playtest.hpp"

namespace nw::bench {
namespace {

using namespace playtest;

constexpr auto kArrival = "02_01_Arrival";
constexpr auto kHospital = "03_Hospital";
constexpr int kRounds = 20;
constexpr int kSettlingFrames = 10;
constexpr int kLongestLoadFrames = 3000;

void settle(Playtest& test) {
    for (int frame = 0; frame < kSettlingFrames; ++frame) draw_timed_frame(test);
}

void visit(Playtest& test, const std::string& scene) {
    test.run("scene " + scene, "visit");
    settle(test);
}

/// Runs frames at the pace of a player's game until the check holds, and returns the longest.
double play_until(Playtest& test, const std::function<bool()>& check) {
    FrameLimiter limiter;
    double longest = 0;
    // The check is asked before the limit, so up to 3000 frames are drawn, and a check that
    // already holds gives 0 without drawing one.
    for (int frame = 0; !check(); ++frame) {
        if (frame == kLongestLoadFrames) throw Failure("the scene does not load");
        limiter.wait(test.options().fps);
        longest = std::max(longest, draw_timed_frame(test).total());
    }
    return longest;
}

}  // namespace

void measure_loading() {
    Playtest test;
    choose_options(test, kDefaultQuality);
    visit(test, std::string(kMenuScene));
    visit(test, kArrival);

    // Set only after both visits, so that the measured load alone runs without waiting for the
    // workers.
    scenes().wait_for_workers = false;
    scenes().prepare = std::bind_front(&Display::prepare, &test.display());
    SceneLoader& loader = SceneLoader::Instance();
    loader.LoadScene(kHospital);
    play_until(test, [] { return scenes().loading(); });
    double longest = 0;
    const auto arrived = [] { return scenes().current_name() == kHospital; };
    report("duration", milliseconds_of([&] { longest = play_until(test, arrived); }));
    // The loader's object can still be shown when the new scene is current. These frames count
    // towards the longest, but not towards the duration.
    longest = std::max(longest, play_until(test, [&] { return !loader.object().shown(); }));
    report("longest_frame", longest);
    report("peak_memory", memory_megabytes("VmHWM"));
    test.expect_no_faults();
}

void measure_rounds() {
    Playtest test;
    choose_options(test, kDefaultQuality);
    visit(test, std::string(kMenuScene));
    for (int round = 1; round <= kRounds; ++round) {
        visit(test, kHospital);
        visit(test, std::string(kMenuScene));
        // By now each scene has been loaded more than once, so the difference to "last", 18 rounds
        // on, leaves out the cost of first loads.
        if (round == 2) report("second", memory_megabytes("VmRSS"));
    }
    report("last", memory_megabytes("VmRSS"));
    test.expect_no_faults();
}

}  // namespace nw::bench
