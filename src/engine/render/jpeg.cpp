/*
 * Decodes JPEG files into pictures, or reads just their size, through libjpeg. One reader object
 * serves one call: it installs its callbacks, runs the library, and turns a failure into a C++
 * exception once the library has been left. Errors, stop requests and excess scans all leave by a
 * jump to the point that `read` or `read_header` set, and the members they filled in tell `decode`
 * which exception to throw.
 */
#include "engine/render/jpeg.hpp"

#include <array>
#include <csetjmp>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>

#include <fmt/core.h>
#include <jpeglib.h>
// After the library's own header, which it needs.
#include <jerror.h>

namespace nw {
namespace {

/// The library reports an error by a call that must not return, so `read` is left by a jump. Whatever needs a
/// destructor therefore lives here, and not in that function.
class JpegReader {
public:
    explicit JpegReader(const std::atomic<bool>& stop = kNeverStop) : stop_(stop) {
        info_.err = jpeg_std_error(&errors_);
        info_.client_data = this;
        errors_.error_exit = give_up;
        errors_.emit_message = [](j_common_ptr info, int level) {
            if (level < 0) give_up(info);  // A warning means damaged data.
        };
        // Called for every row of blocks of every scan, so that neither many scans nor a long one go unchecked.
        progress_.progress_monitor = watch;
    }
    // Runs after failures too, so what the library allocated is released on each way out.
    ~JpegReader() { jpeg_destroy_decompress(&info_); }

    Image decode(std::span<const std::uint8_t> bytes) {
        if (!read(bytes)) {
            // Leaving through `watch` writes no message, so its two flags are tested before the
            // message is used.
            if (stopped_) throw DecodingStopped();
            if (too_many_scans_) throw std::runtime_error(fmt::format("broken image: over {} scans", kMostJpegScans));
            if (errors_.msg_code == JERR_OUT_OF_MEMORY) throw std::bad_alloc();
            throw std::runtime_error(std::string("broken image: ") + message_.data());
        }
        return std::move(image_);
    }

    std::pair<int, int> measure(std::span<const std::uint8_t> bytes) {
        if (!read_header(bytes)) throw std::runtime_error(std::string("broken image: ") + message_.data());
        return {static_cast<int>(info_.image_width), static_cast<int>(info_.image_height)};
    }

private:
    static void give_up(j_common_ptr info) {
        // The library hands back only its own struct; `client_data` leads to the reader.
        auto& reader = *static_cast<JpegReader*>(info->client_data);
        info->err->format_message(info, reader.message_.data());
        std::longjmp(reader.escape_, 1);
    }

    static void watch(j_common_ptr common) {
        auto& reader = *static_cast<JpegReader*>(common->client_data);
        const auto* info = reinterpret_cast<j_decompress_ptr>(common);
        // Relaxed order is enough, as no other data is read on the strength of this flag.
        reader.stopped_ = reader.stop_.load(std::memory_order_relaxed);
        reader.too_many_scans_ = info->input_scan_number > kMostJpegScans;
        if (reader.stopped_ || reader.too_many_scans_) std::longjmp(reader.escape_, 1);
    }

    void make_room() {
        const auto width = static_cast<int>(info_.image_width), height = static_cast<int>(info_.image_height);
        // Throws from a call made by `read` itself, so the exception crosses no library frames. It
        // comes before decompression starts, so an oversized picture gets no buffer.
        Image::check_size(width, height);
        image_ = Image(width, height);
    }

    bool read_header(std::span<const std::uint8_t> bytes) {
        // The jump target is valid only while the function that called setjmp is still running, so
        // this cannot move into a shared helper.
        if (setjmp(escape_) != 0) return false;
        jpeg_create_decompress(&info_);
        jpeg_mem_src(&info_, bytes.data(), bytes.size());
        jpeg_read_header(&info_, TRUE);
        return true;
    }

    bool read(std::span<const std::uint8_t> bytes) {
        if (setjmp(escape_) != 0) return false;
        jpeg_create_decompress(&info_);
        // Set after the creation, which clears the struct except for its error handler and client
        // data.
        info_.progress = &progress_;
        jpeg_mem_src(&info_, bytes.data(), bytes.size());
        jpeg_read_header(&info_, TRUE);
        make_room();
        // Must stand between reading the header, which picks a default, and the start. The layout
        // matches `Pixel`, with alpha filled in as 255, so rows are decoded straight into the
        // picture.
        info_.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info_);
        while (info_.output_scanline < info_.output_height) {
            JSAMPROW row = &image_.at(0, static_cast<int>(info_.output_scanline)).r;
            jpeg_read_scanlines(&info_, &row, 1);
        }
        return true;
    }

    const std::atomic<bool>& stop_;
    jpeg_decompress_struct info_{};
    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{};
    bool stopped_ = false;
    bool too_many_scans_ = false;
    std::jmp_buf escape_{};
    std::array<char, JMSG_LENGTH_MAX> message_{};
    Image image_;
};

}  // namespace

Image decode_jpeg(std::span<const std::uint8_t> bytes, const std::atomic<bool>& stop) {
    return JpegReader(stop).decode(bytes);
}

std::pair<int, int> measure_jpeg(std::span<const std::uint8_t> bytes) { return JpegReader().measure(bytes); }

}  // namespace nw
