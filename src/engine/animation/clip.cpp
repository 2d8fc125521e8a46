/*
 * Evaluates a track at a time and finds clips by name. A sample takes the keys on either side of
 * the time and holds the first, blends straight between them, or follows a cubic curve whose
 * slopes come from the neighbouring keys.
 */
#include "engine/animation/clip.hpp"

#include <algorithm>

namespace nw {
namespace {

/// The rate of change at a key for a curve that rests at its ends and never overshoots a key.
Vec4 slope_at(const Track& track, std::size_t key) {
    if (key == 0 || key + 1 == track.times.size()) return Vec4(0);
    const Vec4 before = (track.values[key] - track.values[key - 1]) / (track.times[key] - track.times[key - 1]);
    const Vec4 after = (track.values[key + 1] - track.values[key]) / (track.times[key + 1] - track.times[key]);
    Vec4 slope(0);
    for (int i = 0; i < Vec4::length(); ++i) {
        // This is the harmonic mean: slopes of 1 and 3 give 1.5. If the direction turns or one
        // side is flat, the slope stays 0 and the curve levels off at the key.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

// The slopes are per span, not per second, so the caller multiplies them by the span first.
Vec4 hermite(Vec4 from, Vec4 from_slope, Vec4 to, Vec4 to_slope, float t) {
    const float s = 1 - t;
    return from + (to - from) * (t * t * (3 - 2 * t)) + (from_slope * s - to_slope * t) * (s * t);
}

}  // namespace

Vec4 Track::sample(float time) const {
    // `next` is the first key later than `time`, so a time right on a key samples that key and
    // `span` below is above 0. The track must have a key.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0) return values.front();
    const std::size_t last = next - 1;
    if (next == times.size() || ease == Ease::Step) return values[last];

    const float span = times[next] - times[last];
    const float t = (time - times[last]) / span;
    if (ease == Ease::Smooth) {
        return hermite(values[last], slope_at(*this, last) * span, values[next], slope_at(*this, next) * span, t);
    }
    const bool long_way_round = property == Property::Rotation && glm::dot(values[last], values[next]) < 0;
    return values[last] + ((long_way_round ? -values[next] : values[next]) - values[last]) * t;
}

const Clip* ClipSet::find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace nw
