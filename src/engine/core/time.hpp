#pragma once

#include <cstdint>

namespace nw {

inline constexpr float kFixedStep = 0.02F;
inline constexpr float kMaxFrameTime = 0.1F;

struct Time {
    float scale = 1;  ///< Takes effect with the next frame.
    float delta = 0;  ///< Scaled length of this frame; inside a fixed step, of that step.
    float unscaled_delta = 0;
    double now = 0;  ///< Scaled seconds since the start.
    double unscaled_now = 0;
    double scene_start = 0;  ///< `now` when the current scene began.
    double unstepped = 0;    ///< Scaled time that fixed steps have yet to cover.
    std::uint64_t frame = 0;

    /// How far this frame is from the last fixed step to the next, 0..1, for smooth motion.
    float step_fraction() const { return static_cast<float>(unstepped) / kFixedStep; }
};

Time& game_time();

inline float delta_time() { return game_time().delta; }
inline float unscaled_delta_time() { return game_time().unscaled_delta; }
inline float elapsed_time() { return static_cast<float>(game_time().now); }
inline float time_scale() { return game_time().scale; }
inline void set_time_scale(float scale) { game_time().scale = scale > 0 ? scale : 0; }

}  // namespace nw
