#pragma once

#include <chrono>

namespace nw {

/// Paces the main loop by sleeping.
class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;

    /// Sleeps until the next frame is due. A rate of 0 or less sets no limit.
    void wait(int frames_per_second);

    /// When the next frame is due, given the time at which this one was done. Oversleeping is made up for, so that the
    /// rate holds; a slow frame is not, so that no burst of frames follows it.
    Clock::time_point schedule(int frames_per_second, Clock::time_point now);

private:
    Clock::time_point due_;
};

}  // namespace nw
