/*
 * Holds the operations on pictures in memory: reading files by their signature, writing PNG, and
 * making smaller versions. Decoding itself is left to the PNG and JPEG readers. Cropping and
 * fitting share one calculation of the middle band, and fitting then chains cropping, repeated
 * halving and a final block average, so that the costly general step works on as few pixels as
 * possible.
 */
#include "engine/render/image.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

#include <fmt/format.h>
#include <stb/stb_image_write.h>

#include "engine/render/file_bytes.hpp"
#include "engine/render/jpeg.hpp"
#include "engine/render/png.hpp"

namespace nw {
namespace {

constexpr int kChannels = sizeof(Pixel);

// Input shorter than the signature, even empty, simply does not match.
bool starts_with(std::span<const std::uint8_t> bytes, std::string_view signature) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()).starts_with(signature);
}

/// Adds up alternate channels side by side, with room between them for the carry.
Pixel plain_average(const std::array<Pixel, 4>& block) {
    // Each 32-bit sum holds two channels in 16-bit lanes. Four times 255 plus the rounding 2 is
    // 1022, so no lane spills into the next; the shift then pushes low bits of the upper lane into
    // the lower one, and the mask removes them.
    constexpr std::uint32_t kAlternate = 0x00FF00FF, kRounding = 0x00020002;
    std::uint32_t even = kRounding, odd = kRounding;
    for (const Pixel& pixel : block) {
        even += std::bit_cast<std::uint32_t>(pixel) & kAlternate;
        odd += std::bit_cast<std::uint32_t>(pixel) >> 8 & kAlternate;
    }
    return std::bit_cast<Pixel>((even >> 2 & kAlternate) | (odd >> 2 & kAlternate) << 8);
}

/// Colours count by their alpha, so that what is invisible leaves no dark fringe.
Pixel weighted_average(const std::array<Pixel, 4>& block) {
    unsigned r = 0, g = 0, b = 0, alpha = 0, total = 0;
    for (const Pixel& pixel : block) {
        // The extra 1 keeps the total above zero when all four pixels are invisible, which then
        // get their plain mean colour. With one opaque pixel of red 255 and three of transparent
        // black, red is 255 * 256 / 259, about 252, where a plain mean gives 64.
        const unsigned weight = pixel.a + 1u;
        r += pixel.r * weight;
        g += pixel.g * weight;
        b += pixel.b * weight;
        alpha += pixel.a;
        total += weight;
    }
    const float share = 1.0F / static_cast<float>(total);
    const auto mean = [share](unsigned sum) {
        return static_cast<std::uint8_t>(static_cast<float>(sum) * share + 0.5F);
    };
    return {mean(r), mean(g), mean(b), static_cast<std::uint8_t>((alpha + 2) / 4)};
}

Pixel average(const std::array<Pixel, 4>& block) {
    // The AND of the four alphas reaches 128 only if each has its top bit set, so one test checks
    // that all are at least 128.
    const bool mostly_opaque = (block[0].a & block[1].a & block[2].a & block[3].a) >= 128;
    return mostly_opaque ? plain_average(block) : weighted_average(block);
}

/// Where the middle part with the shape of a `shape_width` x `shape_height` picture lies in one of `width` x
/// `height`: the part that covering the one with the other shows. At least one pixel on a side.
struct Band {
    int left, top, width, height;
};

Band middle_band(int width, int height, int shape_width, int shape_height) {
    // Compares the two shapes by cross-multiplying in 64 bits, which avoids rounded ratios. For
    // 1920x1080 and a square shape of 1x1, wide is 1920 and tall 1080, so the part is 1080 wide
    // and starts at column 420.
    const std::int64_t wide = std::int64_t{width} * shape_height, tall = std::int64_t{height} * shape_width;
    const int part_width = wide > tall ? std::max(static_cast<int>(tall / shape_height), 1) : width;
    const int part_height = wide < tall ? std::max(static_cast<int>(wide / shape_width), 1) : height;
    return {(width - part_width) / 2, (height - part_height) / 2, part_width, part_height};
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

void Image::check_size(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide) {
        throw std::runtime_error(fmt::format("image of {}x{} is not 1 to {} on a side", width, height, kMaxSide));
    }
}

Image Image::decode(std::span<const std::uint8_t> bytes, const std::atomic<bool>& stop) {
    if (starts_with(bytes, "\x89PNG")) return decode_png(bytes, stop);
    if (starts_with(bytes, "\xFF\xD8\xFF")) return decode_jpeg(bytes, stop);
    throw std::runtime_error("not a PNG or JPEG image");
}

std::pair<int, int> Image::measure(std::span<const std::uint8_t> bytes) {
    if (starts_with(bytes, "\xFF\xD8\xFF")) return measure_jpeg(bytes);
    if (!starts_with(bytes, "\x89PNG")) throw std::runtime_error("not a PNG or JPEG image");
    return measure_png(bytes);
}

Image Image::load(const std::filesystem::path& file) {
    const auto bytes = read_file_bytes(file);
    try {
        // Only std::runtime_error is caught, to put the path in front of its message; running out
        // of memory passes through unchanged.
        return decode(bytes);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void Image::save_png(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), width, height, kChannels, pixels.data(), width * kChannels)) {
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
}

std::string Image::png() const {
    std::string file;
    // The encoder may deliver the file in several pieces, so each is appended. The lambda captures
    // nothing, as it must convert to a plain function pointer; the string arrives through
    // `target`.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &file, width, height, kChannels, pixels.data(), width * kChannels)) {
        throw std::runtime_error(fmt::format("a {}x{} picture cannot be encoded", width, height));
    }
    return file;
}

Image Image::halved() const {
    Image half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        // On a side of one pixel there is no second row or column, so the first counts twice. On
        // longer odd sides the last one is dropped: 5 becomes 2, made from pixels 0 to 3.
        const int below = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            half.at(x, y) = average({at(2 * x, 2 * y), at(right, 2 * y), at(2 * x, below), at(right, below)});
        }
    }
    return half;
}

Image Image::cropped_to_shape(int shape_width, int shape_height) const {
    const Band band = middle_band(width, height, shape_width, shape_height);
    if (band.width == width && band.height == height) return *this;
    Image part(band.width, band.height);
    // Rows are contiguous, so each is copied in one go from the band's left edge.
    for (int y = 0; y < part.height; ++y) std::copy_n(&at(band.left, band.top + y), part.width, &part.at(0, y));
    return part;
}

Image Image::shrunk_to(int small_width, int small_height) const {
    Image small(small_width, small_height);
    for (int y = 0; y < small_height; ++y) {
        // Each block ends where the next begins, so when shrinking every pixel counts once: 5 rows
        // made into 2 give blocks of 2 and 3. The maximum keeps a block from being empty, and so
        // the count from being zero, on a side that does not shrink.
        const int top = y * height / small_height, bottom = std::max(top + 1, (y + 1) * height / small_height);
        for (int x = 0; x < small_width; ++x) {
            const int left = x * width / small_width, right = std::max(left + 1, (x + 1) * width / small_width);
            std::array<unsigned, 4> sum{};
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    const Pixel& pixel = at(column, row);
                    sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b, sum[3] += pixel.a;
                }
            }
            const unsigned count = static_cast<unsigned>((bottom - top) * (right - left));
            // Adding half the count rounds to nearest. Even a 4096x4096 picture averaged into one
            // pixel fits 32 bits, as 255 * 16777216 is 4278190080.
            const auto mean = [&](unsigned total) { return static_cast<std::uint8_t>((total + count / 2) / count); };
            small.at(x, y) = {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
        }
    }
    return small;
}

Image Image::fitted_to(int fitted_width, int fitted_height) && {
    // Takes over the pixels, so the caller's picture must not be used for its content afterwards.
    Image image = std::move(*this);
    const Band band = middle_band(image.width, image.height, fitted_width, fitted_height);
    if (band.width == image.width && band.height < image.height) {
        // A band of whole rows: moved up in place.
        const auto row = static_cast<std::ptrdiff_t>(image.width);
        const auto first = image.pixels.begin() + band.top * row;
        std::copy(first, first + band.height * row, image.pixels.begin());
        image.pixels.resize(static_cast<std::size_t>(band.height * row));
        image.height = band.height;
    } else if (band.width < image.width) {
        // Dropping columns changes the row length, so this case goes through a cropped copy.
        image = image.cropped_to_shape(fitted_width, fitted_height);
    }
    // Halving is quicker than the general shrinking, and leaves it less to do.
    while (image.width >= 2 * fitted_width && image.height >= 2 * fitted_height) image = image.halved();
    // A picture that is already small enough is returned as it is, never enlarged.
    if (image.width <= fitted_width && image.height <= fitted_height) return image;
    return image.shrunk_to(fitted_width, fitted_height);
}

}  // namespace nw
