#include "engine/render/png.hpp"

#include <array>
#include <csetjmp>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include <png.h>

namespace nw {
namespace {

/// What the data may go on for once the rows are read: its end, its checksum and the rest of what the library had read
/// ahead.
constexpr std::size_t kDataAfterRows = 64 << 10;

/// Where the last chunk of the pixels' data ends, or 0.
std::size_t end_of_data(std::span<const std::uint8_t> bytes);

/// Chunks that the library would hold or inflate, and that a picture can be drawn without. They and chunks of no known
/// kind are passed over as they are read, a few bytes at a time, however long they are.
constexpr std::array<png_byte, 5 * 8> kPassedOver = {
    'i', 'C', 'C', 'P', '\0', 'i', 'T', 'X', 't', '\0', 't', 'E', 'X', 't', '\0', 'z', 'T', 'X', 't', '\0',
    's', 'P', 'L', 'T', '\0', 'e', 'X', 'I', 'f', '\0', 'p', 'C', 'A', 'L', '\0', 's', 'C', 'A', 'L', '\0',
};

/// The library reports an error by a call that must not return, so `read` is left by a jump. Whatever needs a
/// destructor therefore lives here, and not in that function.
class PngReader {
public:
    explicit PngReader(const std::atomic<bool>& stop) : stop_(stop) {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, give_up, on_warning);
        if (!png_) throw std::bad_alloc();
        info_ = png_create_info_struct(png_);
        if (!info_) {
            png_destroy_read_struct(&png_, nullptr, nullptr);
            throw std::bad_alloc();
        }
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    Image decode(std::span<const std::uint8_t> bytes) {
        bytes_ = bytes;
        data_end_ = end_of_data(bytes);
        if (!read()) {
            if (stopped_) throw DecodingStopped();
            if (out_of_memory_) throw std::bad_alloc();
            throw std::runtime_error("broken image: " + message_);
        }
        return std::move(image_);
    }

private:
    static PngReader& reader_of(png_structp png) { return *static_cast<PngReader*>(png_get_error_ptr(png)); }

    static void give_up(png_structp png, png_const_charp message) {
        auto& reader = reader_of(png);
        reader.message_ = message;
        reader.out_of_memory_ = std::strstr(message, "emory") != nullptr;  // "Out of memory", "Out of Memory"
        png_longjmp(png, 1);
    }
    static void on_warning(png_structp /*png*/, png_const_charp /*message*/) {}

    static void supply(png_structp png, png_bytep data, png_size_t length) {
        auto& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
        if (length > reader.bytes_.size() - reader.at_) png_error(png, "the file is cut short");
        reader.check_stop();
        // Once the pixels are all there, the library would inflate the rest of their data only to find that it is too
        // much, and that may be a gigabyte. What it reads of the data beyond its last bytes says so at once.
        const bool in_data = reader.at_ < reader.data_end_;
        if (reader.rows_end_ != 0 && in_data && reader.at_ + length > reader.rows_end_ + kDataAfterRows) {
            png_error(png, "IDAT: Too much image data");
        }
        std::memcpy(data, reader.bytes_.data() + reader.at_, length);
        reader.at_ += length;
    }

    void set_limits() {
        png_set_user_limits(png_, Image::kMaxSide, Image::kMaxSide);
        // No chunk that is kept can be longer than the file; longer ones are refused unread.
        png_set_chunk_malloc_max(png_, bytes_.size());
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, kPassedOver.data(), kPassedOver.size() / 5);
        // Data past the pixels, a checksum that fails: the file is broken, not merely odd.
        png_set_benign_errors(png_, 0);
    }

    /// Eight bits a channel, red, green, blue and alpha, whatever the file holds.
    void ask_for_rgba() {
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
    }

    void check_stop() {
        if (!stop_.load(std::memory_order_relaxed)) return;
        stopped_ = true;
        png_error(png_, "stopped");
    }

    bool read() {
        if (setjmp(png_jmpbuf(png_)) != 0) return false;
        set_limits();
        png_set_read_fn(png_, this, supply);
        png_read_info(png_, info_);
        const auto width = static_cast<int>(png_get_image_width(png_, info_));
        const auto height = static_cast<int>(png_get_image_height(png_, info_));
        Image::check_size(width, height);
        ask_for_rgba();
        const int passes = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        if (png_get_rowbytes(png_, info_) != static_cast<png_size_t>(width) * sizeof(Pixel)) {
            png_error(png_, "unexpected row layout");
        }
        image_ = Image(width, height);
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < height; ++y) {
                check_stop();
                // Reading the last row also reads what follows the pixels' data, so that data that inflates beyond
                // them counts as broken.
                if (pass == passes - 1 && y == height - 1) rows_end_ = at_;
                png_read_row(png_, &image_.at(0, y).r, nullptr);
            }
        }
        png_read_end(png_, nullptr);
        return true;
    }

    const std::atomic<bool>& stop_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::size_t data_end_ = 0;
    std::size_t rows_end_ = 0;  ///< Where the reading was as the last row began.
    std::string message_;
    bool stopped_ = false;
    bool out_of_memory_ = false;
    Image image_;
};

std::uint32_t big_endian(std::span<const std::uint8_t> bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

std::size_t end_of_data(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kSignature = 8, kFrame = 12;  // a chunk's length, type and checksum
    std::size_t end = 0;
    for (std::size_t at = kSignature; at + kFrame <= bytes.size();) {
        const std::size_t next = at + kFrame + big_endian(bytes.subspan(at));
        if (std::string_view(reinterpret_cast<const char*>(bytes.data()) + at + 4, 4) == "IDAT") end = next;
        if (next <= at) break;
        at = next;
    }
    return end;
}

}  // namespace

std::pair<int, int> measure_png(std::span<const std::uint8_t> bytes) {
    // The signature, then the head's chunk: its length, its type, the width and the height.
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
    constexpr std::size_t kHead = 13, kWidthAt = 16, kHeightAt = 20;
    const auto text = [&](std::size_t at, std::size_t length) {
        return std::string_view(reinterpret_cast<const char*>(bytes.data()) + at, length);
    };
    if (bytes.size() < kHeightAt + 4 || text(0, kSignature.size()) != kSignature ||
        big_endian(bytes.subspan(8)) != kHead || text(12, 4) != "IHDR") {
        throw std::runtime_error("broken image header");
    }
    const std::uint32_t width = big_endian(bytes.subspan(kWidthAt)), height = big_endian(bytes.subspan(kHeightAt));
    constexpr std::uint32_t kLargest = 1U << 31;  // what a PNG may say
    if (width >= kLargest || height >= kLargest) throw std::runtime_error("broken image header");
    return {static_cast<int>(width), static_cast<int>(height)};
}

Image decode_png(std::span<const std::uint8_t> bytes, const std::atomic<bool>& stop) {
    return PngReader(stop).decode(bytes);
}

}  // namespace nw
