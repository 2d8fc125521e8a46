/*
 * Adds the `screenshot` and `measure` commands and defines the Playtest methods that draw. Both
 * commands use the one off-screen display, which the first call of `display()` opens and the
 * playtest then keeps. `measure` times frame after frame and prints medians, 99th percentiles and
 * memory use as one line of JSON.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/render/display.hpp"
#include "playtest/commands.hpp"
#include "playtest/measuring.hpp"

namespace nw::playtest {
namespace {

std::string spread_of(const std::vector<double>& times) {
    return fmt::format(R"({{"median": {:.3f}, "p99": {:.3f}}})", percentile(times, 50), percentile(times, 99));
}

void measure(Playtest& test, float seconds) {
    Display& display = test.display();
    display.draw();  // The uploads and shaders that a scene's first picture pays for are part of loading it.
    display.finish();

    std::vector<double> logic, drawing;
    std::vector<int> calls, triangles;
    // At least one frame is timed, so `measure 0` still has a sample in each list.
    for (int left = std::max(test.frames_in(seconds), 1); left > 0; --left) {
        const FrameCost cost = draw_timed_frame(test);
        logic.push_back(cost.logic);
        drawing.push_back(cost.drawing);
        calls.push_back(cost.drawn.draw_calls);
        triangles.push_back(cost.drawn.triangles);
    }
    fmt::print(R"({{"logic_ms": {}, "draw_ms": {}, "draw_calls": {}, "triangles": {}, "rss_mb": {:.1f}}})"
               "\n",
               spread_of(logic), spread_of(drawing), percentile(calls, 50), percentile(triangles, 50),
               memory_megabytes("VmRSS"));
}

}  // namespace

Display& Playtest::display() {
    if (!display_)
        display_ = std::make_shared<Display>(Window::Options{.size = options_.game.screen_size, .offscreen = true});
    return *display_;
}

Image Playtest::picture() {
    // The game decides whether the callback runs, so the flag records if this frame was drawn.
    bool drawn = false;
    frame([&] {
        display().draw();
        drawn = true;
    });
    if (!drawn) display().draw();  // A paused app runs no frame, but its window still shows something.
    return display().capture();
}

void add_picture_commands(Playtest& test) {
    test.add_command("screenshot", [&](Words& words) { test.picture().save_png(words.text()); });
    test.add_command("measure", [&](Words& words) { measure(test, words.number()); });
}

}  // namespace nw::playtest
