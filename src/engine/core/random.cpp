/*
 * Advances a 64-bit state and maps its mixed bits to integers, floats and points.
 */
#include "engine/core/random.hpp"

namespace nw {

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::integer(int low, int high) {
    if (high <= low) return low;
    // Widened first, since the span from -2147483648 to 2147483647 overflows an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

float Random::number(float low, float high) {
    constexpr int kBits = 24;
    // A float holds 24 bits exactly, and dividing by 16777215 lets the largest draw reach 1.
    return mix(low, high, static_cast<float>(next() >> (64 - kBits)) / ((1 << kBits) - 1));
}

Vec3 Random::in_unit_sphere() {
    while (true) {
        // Points outside the sphere are drawn again, so the number of draws varies.
        const Vec3 point{number(-1, 1), number(-1, 1), number(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace nw
