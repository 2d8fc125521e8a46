/*
 * Moves a due time forward by one period per frame and sleeps until then.
 */
#include "engine/render/frame_limiter.hpp"

#include <algorithm>
#include <thread>

namespace nw {

void FrameLimiter::wait(int frames_per_second) {
    std::this_thread::sleep_until(schedule(frames_per_second, Clock::now()));
}

FrameLimiter::Clock::time_point FrameLimiter::schedule(int frames_per_second, Clock::time_point now) {
    if (frames_per_second <= 0) return due_ = now;
    const auto period = Clock::duration(std::chrono::seconds(1)) / frames_per_second;
    // With a period of 10 ms and a frame due at 100, finishing at 103 gives 110, but finishing at
    // 125 gives 125.
    return due_ = std::max(due_ + period, now);
}

}  // namespace nw
