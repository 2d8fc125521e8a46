#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace nw {

/// Alpha is straight, not multiplied into the colour.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// What a decoder throws when it was told to stop before the picture was whole.
struct DecodingStopped : std::runtime_error {
    DecodingStopped() : std::runtime_error("the decoding was stopped") {}
};

/// A flag that is never set, for a decoding that runs to its end.
inline const std::atomic<bool> kNeverStop{false};

/// A picture in memory, top row first.
struct Image {
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Throws for a size that no file may have.
    static void check_size(int width, int height);
    /// Reads a PNG or JPEG. Throws std::runtime_error when it is anything else, broken, larger than `kMaxSide`, or so
    /// made that decoding it would take far longer than its pixels need. Once `stop` is set, it throws
    /// `DecodingStopped` soon after.
    static Image decode(std::span<const std::uint8_t> bytes, const std::atomic<bool>& stop = kNeverStop);
    /// The width and height that `decode` would give, from the file's head alone. Throws as `decode` does for a file
    /// that is no PNG or JPEG or whose head is broken, but not for its size.
    static std::pair<int, int> measure(std::span<const std::uint8_t> bytes);
    static Image load(const std::filesystem::path& file);
    void save_png(const std::filesystem::path& file) const;
    /// The file that `save_png` would write.
    std::string png() const;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The next mipmap: half as wide and high, but at least one pixel.
    Image halved() const;
    /// The middle part with the shape of a `width` x `height` picture: what a picture of that size covered with this
    /// one shows of it.
    Image cropped_to_shape(int width, int height) const;
    /// Made `width` x `height`, each pixel the mean of the block of pixels that it covers. For making smaller only.
    Image shrunk_to(int width, int height) const;
    /// The middle part with that shape, no larger than `width` x `height`: all that a picture of that size covered
    /// with this one can show. It is made from this one's pixels, so a large picture is not held twice.
    Image fitted_to(int width, int height) &&;
};

}  // namespace nw
