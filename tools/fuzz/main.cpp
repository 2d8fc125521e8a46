// Joins a g++ build to libFuzzer, which has no use for the only kind of coverage that g++ reports. The reports are
// turned into its "extra counters" here.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "app/game.hpp"
#include "app/locations.hpp"
#include "fuzz/targets.hpp"

namespace {

constexpr std::size_t kCounterCount = 1 << 16;

__attribute__((used, section("__libfuzzer_extra_counters"))) std::uint8_t edge_counters[kCounterCount];
thread_local std::uintptr_t previous_place;
const nw::fuzz::Target* target;

}  // namespace

extern "C" {

int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*test)(const std::uint8_t*, std::size_t));

__attribute__((no_sanitize("address", "undefined"))) void __wrap___sanitizer_cov_trace_pc() {
    const auto place = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    ++edge_counters[(place ^ previous_place) % kCounterCount];
    previous_place = place >> 1;
}
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}

}  // extern "C"

int main(int argc, char** argv) {
    const char* name = std::getenv("FUZZ_TARGET");
    target = std::ranges::find(nw::fuzz::kTargets, name ? name : "", &nw::fuzz::Target::name);
    if (target == nw::fuzz::kTargets.end()) {
        std::cerr << "FUZZ_TARGET must be table, json, image or scene\n";
        return 2;
    }
    const nw::Game game({.asset_folders = {nw::find_assets()}});
    return LLVMFuzzerRunDriver(&argc, &argv, [](const std::uint8_t* bytes, std::size_t size) {
        target->feed({reinterpret_cast<const char*>(bytes), size});
        return 0;
    });
}
