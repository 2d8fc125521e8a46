#pragma once

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include "engine/render/settings.hpp"

namespace nw::playtest {

class Playtest;

template <class Work>
double milliseconds_of(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

template <class T>
T percentile(std::vector<T> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * percent / 100);
}

/// Times are in milliseconds.
struct FrameCost {
    double logic = 0;
    double drawing = 0;
    DrawStatistics drawn;

    double total() const { return logic + drawing; }
};

/// Runs a frame and waits until its picture is complete.
FrameCost draw_timed_frame(Playtest& test);

/// A line of the kernel's report on this process: "VmRSS" is what it holds now, "VmHWM" the most it ever held.
double memory_megabytes(std::string_view line);

}  // namespace nw::playtest
