#pragma once

#include <chrono>

namespace nw {

/// How many times slower than the release build this build of the tests runs: the address and thread checkers watch
/// every access to memory. A wait for another program, and the lifetime of a server that must outlast that wait, are
/// stretched by it, so that a busy machine slows a run of the checked builds without failing it.
#if defined(__SANITIZE_THREAD__)
inline constexpr int kBuildSlowness = 8;
#elif defined(__SANITIZE_ADDRESS__)
inline constexpr int kBuildSlowness = 4;
#else
inline constexpr int kBuildSlowness = 1;
#endif

/// How long to wait for what the release build does within `release` on a busy machine.
constexpr std::chrono::seconds patience(std::chrono::seconds release) { return release * kBuildSlowness; }

}  // namespace nw
