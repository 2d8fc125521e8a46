/*
 * Decodes the first Theora stream of an Ogg file. The constructor reads the whole file, splits it
 * into packets, gives the first three to the decoder as headers and numbers the rest by the frame
 * at which each is due. `advance_to` then decodes them in order up to a time and cannot go back,
 * and `picture` converts what the decoder last produced to RGB. The packets stay in memory for the
 * life of the stream.
 */
#include "engine/video/theora_stream.hpp"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

#include <theora/theoradec.h>

#include "engine/render/file_bytes.hpp"

namespace nw {
namespace {

struct Packet {
    // A copy, because libogg reuses its packet memory as further pages are read.
    std::vector<std::uint8_t> bytes;
    std::int64_t stamp;  ///< Only the last packet of a page has one; negative on the others.
    // Counted from 0; `number_frames` sets it on the packets after the headers.
    std::int64_t frame = 0;
};

// The identification, comment and setup headers with which a Theora stream begins.
constexpr std::size_t kHeaderPackets = 3;
constexpr std::int64_t kLongestStill = 2000;  ///< In frames, lest a damaged stamp make a video endless.

bool starts_video(const ogg_page& page) {
    constexpr std::string_view kSignature = "\x80theora";
    // The identification header stands on the first page of its stream, so no other page needs a
    // look.
    return ogg_page_bos(&page) &&
           std::string_view(reinterpret_cast<const char*>(page.body), page.body_len).starts_with(kSignature);
}

struct VideoPackets {
    std::vector<Packet> packets;  ///< The headers, then the frames.
    bool ended = false;           ///< The stream's last page was found.
};

/// The packets of the file's first video stream.
VideoPackets video_packets(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return {};
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // The whole file goes in at once, so a status of 0 in the loop below means its end, not a need
    // for more data.
    std::memcpy(ogg_sync_buffer(&sync, std::ssize(bytes)), bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, std::ssize(bytes));

    VideoPackets video;
    std::optional<ogg_stream_state> stream;
    ogg_page page;
    while (const int status = ogg_sync_pageout(&sync, &page)) {
        // Bytes were skipped to find the next page; the following call goes on from there.
        if (status < 0) continue;
        if (!stream && starts_video(page)) ogg_stream_init(&stream.emplace(), ogg_page_serialno(&page));
        // A page with another stream's serial number is refused here, which is how sound and
        // further videos drop out.
        if (!stream || ogg_stream_pagein(&*stream, &page) != 0) continue;
        video.ended |= ogg_page_eos(&page) != 0;
        ogg_packet packet;
        while (const int found = ogg_stream_packetout(&*stream, &packet)) {
            // A negative result marks a gap in the data. The packets after it are still taken.
            if (found > 0) video.packets.push_back({{packet.packet, packet.packet + packet.bytes}, packet.granulepos});
        }
    }
    if (stream) ogg_stream_clear(&*stream);
    ogg_sync_clear(&sync);
    return video;
}

/// Studio-range BT.601, in 8.8 fixed point.
Pixel to_pixel(int y, int cb, int cr) {
    // The 128 rounds to the nearest. White, a `y` of 235 with both colours at 128, gives (298 *
    // 219 + 128) >> 8 = 255, and black, at 16, gives 0.
    const int luma = 298 * (y - 16) + 128, blue = cb - 128, red = cr - 128;
    const auto channel = [](int value) { return static_cast<std::uint8_t>(std::clamp(value >> 8, 0, 255)); };
    return {channel(luma + 409 * red), channel(luma - 100 * blue - 208 * red), channel(luma + 516 * blue), 255};
}

}  // namespace

struct TheoraStream::State {
    std::vector<Packet> packets;
    std::size_t next = kHeaderPackets;
    bool cut_short = false;
    th_info info;
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;

    State() { th_info_init(&info); }
    // This also runs when the constructor of the stream throws, with pointers that may still be
    // null; libtheora accepts null in both calls.
    ~State() {
        th_decode_free(decoder);
        th_setup_free(setup);
        th_info_clear(&info);
    }

    double frame_rate() const { return static_cast<double>(info.fps_numerator) / info.fps_denominator; }

    // The result points into the stored bytes, so `packets` must not change while it is in use.
    ogg_packet packet(std::size_t index) {
        ogg_packet result{};
        result.packet = packets[index].bytes.data();
        result.bytes = std::ssize(packets[index].bytes);
        // libtheora accepts the identification header only in a packet marked as the start of the
        // stream.
        result.b_o_s = index == 0;
        result.granulepos = -1;
        return result;
    }

    /// Encoders leave repeated frames out, so counting packets is not enough.
    void number_frames() {
        std::int64_t frame = -1;
        for (Packet& packet : std::span(packets).subspan(kHeaderPackets)) {
            // A packet without a stamp follows directly on the last one. Two without and then one
            // stamped as frame 5 are numbered 0, 1 and 5, so the second picture stands for four
            // frames. The lower limit keeps the numbers rising even when a stamp runs backwards.
            frame = std::clamp<std::int64_t>(th_granule_frame(decoder, packet.stamp), frame + 1, frame + kLongestStill);
            packet.frame = frame;
        }
    }

    bool read_headers() {
        // At least one packet must follow the headers: `duration` reads the last one, and
        // `number_frames` skips the first three.
        if (packets.size() <= kHeaderPackets) return false;
        th_comment comment;
        th_comment_init(&comment);
        bool valid = true;
        for (std::size_t index = 0; valid && index < kHeaderPackets; ++index) {
            ogg_packet header = packet(index);
            // Zero would mean that picture data came before the headers were complete, and a
            // negative value is an error.
            valid = th_decode_headerin(&info, &comment, &setup, &header) > 0;
        }
        th_comment_clear(&comment);
        // Checked before the decoder is allocated, so that a damaged header cannot ask for an
        // enormous frame.
        return valid && std::max(info.frame_width, info.frame_height) <= Image::kMaxSide;
    }
};

TheoraStream::TheoraStream(const std::filesystem::path& file) : state_(std::make_unique<State>()) {
    VideoPackets video = video_packets(read_file_bytes(file));
    state_->packets = std::move(video.packets);
    state_->cut_short = !video.ended;
    if (state_->read_headers()) state_->decoder = th_decode_alloc(&state_->info, state_->setup);
    // Covers both failures: headers that were refused, which leave the decoder null, and an
    // allocation that gave none.
    if (!state_->decoder) throw std::runtime_error(file.string() + ": not a playable Theora video");
    state_->number_frames();
}

TheoraStream::~TheoraStream() = default;

bool TheoraStream::cut_short() const { return state_->cut_short; }

double TheoraStream::duration() const {
    // The last frame is shown for its own length too: a last frame of 299 at 30 frames a second
    // makes 10 seconds.
    return static_cast<double>(state_->packets.back().frame + 1) / state_->frame_rate();
}

bool TheoraStream::advance_to(double seconds) {
    const auto frame = static_cast<std::int64_t>(seconds * state_->frame_rate());
    bool changed = false;
    // Frames build on earlier ones, so none is skipped when the time jumps ahead. An earlier time
    // decodes nothing.
    while (state_->next < state_->packets.size() && state_->packets[state_->next].frame <= frame) {
        const ogg_packet packet = state_->packet(state_->next++);
        // Zero means a new picture; a repeated frame or a damaged packet gives another value and
        // does not count as a change.
        changed |= th_decode_packetin(state_->decoder, &packet, nullptr) == 0;
    }
    return changed;
}

Image TheoraStream::picture() const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(state_->decoder, planes);
    const th_info& info = state_->info;
    // 1 where the colour planes have half the width, 0 where they have all of it. Halved, the
    // pixel in column 5 takes its colour from column 2.
    const int shift_x = planes[1].width < planes[0].width;
    const int shift_y = planes[1].height < planes[0].height;

    Image image(static_cast<int>(info.pic_width), static_cast<int>(info.pic_height));
    for (int y = 0; y < image.height; ++y) {
        // The visible picture is a part of the coded frame, whose sides are multiples of 16.
        const int row = y + static_cast<int>(info.pic_y);
        const std::uint8_t* luma = planes[0].data + row * planes[0].stride;
        const std::uint8_t* blue = planes[1].data + (row >> shift_y) * planes[1].stride;
        const std::uint8_t* red = planes[2].data + (row >> shift_y) * planes[2].stride;
        for (auto column = info.pic_x; Pixel & pixel : std::span(&image.at(0, y), image.width)) {
            pixel = to_pixel(luma[column], blue[column >> shift_x], red[column >> shift_x]);
            ++column;
        }
    }
    return image;
}

}  // namespace nw
