#include <algorithm>
#include <chrono>
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/render/display.hpp"
#include "playtest/commands.hpp"

namespace nw::playtest {
namespace {

template <class Work>
double milliseconds_of(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

template <class T>
T percentile(std::vector<T> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples[samples.size() * percent / 100];
}

std::string spread_of(const std::vector<double>& times) {
    return fmt::format(R"({{"median": {:.3f}, "p99": {:.3f}}})", percentile(times, 50), percentile(times, 99));
}

double resident_megabytes() {
    double total_pages = 0, resident_pages = 0;
    std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
    return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void measure(Playtest& test, float seconds) {
    Display& display = test.display();
    display.draw();  // The uploads and shaders that a scene's first picture pays for are part of loading it.
    display.finish();

    std::vector<double> logic, drawing;
    std::vector<int> calls, triangles;
    for (int left = std::max(test.frames_in(seconds), 1); left > 0; --left) {
        DrawStatistics drawn;
        double draw_time = 0;
        const auto draw = [&] {
            drawn = display.draw();
            display.finish();
        };
        const double frame_time = milliseconds_of([&] { test.frame([&] { draw_time = milliseconds_of(draw); }); });
        logic.push_back(frame_time - draw_time);
        drawing.push_back(draw_time);
        calls.push_back(drawn.draw_calls);
        triangles.push_back(drawn.triangles);
    }
    fmt::print(R"({{"logic_ms": {}, "draw_ms": {}, "draw_calls": {}, "triangles": {}, "rss_mb": {:.1f}}})"
               "\n",
               spread_of(logic), spread_of(drawing), percentile(calls, 50), percentile(triangles, 50),
               resident_megabytes());
}

}  // namespace

Display& Playtest::display() {
    if (!display_)
        display_ = std::make_shared<Display>(Window::Options{.size = options_.game.screen_size, .offscreen = true});
    return *display_;
}

Image Playtest::picture() {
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
