#pragma once

#include <functional>

namespace nw {

/// Runs the work on the main thread after 16 ms of unscaled time, which lets a frame pass between two heavy steps.
/// Unlike a routine it outlives the scene.
void after_short_pause(std::function<void()> work);

}  // namespace nw
