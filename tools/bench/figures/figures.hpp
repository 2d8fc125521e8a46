#pragma once

#include <string_view>

namespace nw::playtest {
class Playtest;
}

namespace nw::bench {

/// Prints a figure as `name value`, for `tools/bench/run` to put in its table.
void report(std::string_view name, double value);

/// The cost of frames on the fixed walk, at the graphics option 0, 1 or 2.
void measure_walk(int quality_level);
/// The way from the arrival into the hospital, behind the loading bar.
void measure_loading();
/// What is left in memory after each round of menu, hospital, menu.
void measure_rounds();

/// Stores what a player would have chosen before reaching the hospital.
void choose_options(playtest::Playtest& test, int quality_level);

}  // namespace nw::bench
