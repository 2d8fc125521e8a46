/*
 * Runs the one measurement named on the command line and gives the others what they share: a way
 * to print a figure and a way to store the player's options. Any exception ends the process with a
 * message and status 1.
 */
#include <iostream>

#include <fmt/core.h>

#include "bench/figures/figures.hpp"
#include "frontend/option_keys.hpp"
#include "playtest/playtest.hpp"

namespace nw::bench {

// Three decimals: 16.66667 is printed as 16.667.
void report(std::string_view name, double value) { fmt::print("{} {:.3f}\n", name, value); }

void choose_options(playtest::Playtest& test, int quality_level) {
    test.run(fmt::format("store Wyn_CK_Lang 0\nstore {} {}", kQualityKey, quality_level), "options");
}

}  // namespace nw::bench

// One measurement a process, so that none inherits another's memory or compiled shaders.
int main(int argc, char** argv) try {
    using namespace nw::bench;
    // Lambdas that capture nothing convert to plain function pointers, so the three levels fit
    // beside the functions without parameters.
    const std::map<std::string, void (*)()> measurements{{"low", [] { measure_walk(0); }},
                                                         {"middle", [] { measure_walk(1); }},
                                                         {"high", [] { measure_walk(2); }},
                                                         {"loading", measure_loading},
                                                         {"rounds", measure_rounds}};
    // The count is tested first, so a missing name is never looked up.
    if (argc != 2 || !measurements.contains(argv[1])) {
        throw std::invalid_argument("name one of low, middle, high, loading and rounds");
    }
    measurements.at(argv[1])();
    return 0;
} catch (const std::exception& failure) {
    // Goes to standard error, which keeps it out of the figures on standard output.
    std::cerr << "figures: " << failure.what() << '\n';
    return 1;
}
