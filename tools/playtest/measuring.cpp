/*
 * Splits the cost of a frame into logic and drawing, and reads the memory of the process from the
 * kernel.
 */
#include "playtest/measuring.hpp"

#include <fstream>

#include "engine/render/display.hpp"
#include "playtest/playtest.hpp"

namespace nw::playtest {

FrameCost draw_timed_frame(Playtest& test) {
    FrameCost cost;
    const auto draw = [&] {
        cost.drawn = test.display().draw();
        test.display().finish();
    };
    // The drawing is timed inside the frame, so a frame of 10 ms with 6 ms of drawing leaves 4 ms
    // of logic.
    const double total = milliseconds_of([&] { test.frame([&] { cost.drawing = milliseconds_of(draw); }); });
    cost.logic = total - cost.drawing;
    return cost;
}

double memory_megabytes(std::string_view line) {
    constexpr double kKilobytesInOne = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string text; std::getline(status, text);) {
        // Skips the name and its colon. `stod` passes over the blanks and stops at the unit, so
        // "VmRSS: 204800 kB" gives 200.
        if (text.starts_with(line)) return std::stod(text.substr(line.size() + 1)) / kKilobytesInOne;
    }
    throw Failure("the kernel does not report " + std::string(line));
}

}  // namespace nw::playtest
