/*
 * Makes a 128 by 128 grey noise picture. Each texel sums five octaves of lattice noise, and the
 * first pass stores these raw values while gathering their sum and squares. Mean and spread are
 * known only after that, so a second pass shifts and scales the values into bytes around 128.
 */
#include "engine/render/grain.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace nw {
namespace {

constexpr int kSize = 128;
constexpr float kDeviation = 13;  ///< In levels of 255: about a tenth of the colour either way.

// Repeatable: the same point and seed give the same number, from -0.5 to 0.5. The arithmetic is
// unsigned because it overflows, which wraps here but would be undefined for signed integers.
float hashed(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393U + static_cast<std::uint32_t>(y) * 668265263U +
                      static_cast<std::uint32_t>(seed) * 2246822519U;
    h = (h ^ (h >> 13)) * 1274126177U;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffU) / 65535.0F - 0.5F;
}

// The slope is zero at 0 and 1, so neighbouring cells meet without a crease.
float smooth(float t) { return t * t * (3 - 2 * t); }

/// Value noise on a lattice of `cells` to a side, which wraps at the edge of the picture.
float lattice(float x, float y, int cells, int seed) {
    const float step = static_cast<float>(kSize) / static_cast<float>(cells);
    const float u = x / step;
    const float v = y / step;
    const int i = static_cast<int>(u);
    const int j = static_cast<int>(v);
    const float s = smooth(u - static_cast<float>(i));
    const float t = smooth(v - static_cast<float>(j));
    // The modulo turns the point past the last cell into the first: with 8 cells, 8 becomes 0.
    // Without it the picture would not tile.
    const auto at = [&](int a, int b) { return hashed(a % cells, b % cells, seed); };
    const float top = at(i, j) + (at(i + 1, j) - at(i, j)) * s;
    const float bottom = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * s;
    return top + (bottom - top) * t;
}

}  // namespace

Image surface_grain() {
    struct Octave {
        int cells;
        float weight;
    };
    // Blotches a few texels of the picture across, specks of one texel, and pores between.
    constexpr std::array kOctaves{Octave{8, 0.5F}, Octave{16, 0.7F}, Octave{32, 0.8F}, Octave{64, 0.9F},
                                  Octave{128, 0.6F}};
    std::vector<float> values(static_cast<std::size_t>(kSize * kSize));
    double sum = 0;
    double squares = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float value = 0;
            for (const Octave& octave : kOctaves) {
                // The cell count doubles as the seed, so octaves do not share lattice values. At
                // 128 cells a step is one texel, which leaves the bare hash.
                value +=
                    octave.weight * lattice(static_cast<float>(x), static_cast<float>(y), octave.cells, octave.cells);
            }
            values[static_cast<std::size_t>(y * kSize + x)] = value;
            sum += value;
            squares += static_cast<double>(value) * value;
        }
    }
    const double count = kSize * kSize;
    const double mean = sum / count;
    // The variance is the mean square less the squared mean.
    const double scale = kDeviation / std::sqrt(squares / count - mean * mean);
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double level = 128 + (values[static_cast<std::size_t>(y * kSize + x)] - mean) * scale;
            const auto byte = static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.0, 255.0)));
            image.at(x, y) = Pixel{.r = byte, .g = byte, .b = byte, .a = 255};
        }
    }
    return image;
}

}  // namespace nw
