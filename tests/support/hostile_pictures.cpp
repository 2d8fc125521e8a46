#include "support/hostile_pictures.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace nw {
namespace {

void put16(std::string& out, unsigned value) {
    out += static_cast<char>(value >> 8 & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value >> 16);
    put16(out, value & 0xFFFF);
}

/// Writes bits from the most significant down, as a JPEG's entropy-coded data wants them, stuffing a zero after 0xFF.
class JpegBits {
public:
    void put(unsigned bits, int count) {
        for (int i = count - 1; i >= 0; --i) {
            byte_ = static_cast<unsigned>(byte_ << 1 | (bits >> i & 1));
            if (++filled_ == 8) flush_byte();
        }
    }
    std::string finish() {
        while (filled_ != 0) put(1, 1);
        return std::move(out_);
    }

private:
    void flush_byte() {
        out_ += static_cast<char>(byte_);
        if (byte_ == 0xFF) out_ += '\0';
        byte_ = 0;
        filled_ = 0;
    }

    std::string out_;
    unsigned byte_ = 0;
    int filled_ = 0;
};

void jpeg_segment(std::string& out, unsigned marker, const std::string& body) {
    put16(out, marker);
    put16(out, static_cast<unsigned>(body.size() + 2));
    out += body;
}

/// A table whose codes are the given symbols in order, of lengths 1, 2, 3...: the last code is never all ones.
std::string huffman_table(int table_class, const std::string& symbols) {
    std::string body(1, static_cast<char>(table_class << 4));
    std::array<char, 16> counts{};
    for (std::size_t i = 0; i < symbols.size(); ++i) counts.at(i) = 1;
    body.append(counts.data(), counts.size());
    return body + symbols;
}

/// A scan of one grey component over coefficients `first` to `last`, at full precision.
std::string scan_head(int first, int last) {
    std::string body;
    body += '\x01';  // one component
    body += '\x01';  // component 1
    body += '\x00';  // DC and AC tables 0
    body += static_cast<char>(first);
    body += static_cast<char>(last);
    body += '\x00';  // no successive approximation
    std::string out;
    jpeg_segment(out, 0xFFDA, body);
    return out;
}

std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xEDB88320 & (0U - (crc & 1)));
    }
    return ~crc;
}

void png_chunk(std::string& out, const std::string& type, const std::string& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    out += typed;
    put32(out, crc32(typed));
}

/// Writes bits from the least significant up, as deflate wants them.
class DeflateBits {
public:
    void put(unsigned bits, int count) {
        for (int i = 0; i < count; ++i) {
            byte_ |= (bits >> i & 1) << filled_;
            if (++filled_ == 8) {
                out_ += static_cast<char>(byte_);
                byte_ = 0;
                filled_ = 0;
            }
        }
    }
    /// A Huffman code goes most significant bit first.
    void put_code(unsigned code, int length) {
        for (int i = length - 1; i >= 0; --i) put(code >> i & 1, 1);
    }
    std::string finish() {
        if (filled_ != 0) out_ += static_cast<char>(byte_);
        return std::move(out_);
    }

private:
    std::string out_;
    unsigned byte_ = 0;
    int filled_ = 0;
};

}  // namespace

std::string jpeg_of_repeated_scans(int side, int scans) {
    const int blocks_across = (side + 7) / 8;
    const int blocks = blocks_across * blocks_across;
    std::string out = "\xFF\xD8";
    std::string quantisation(1, '\0');
    quantisation.append(64, '\x01');
    jpeg_segment(out, 0xFFDB, quantisation);
    std::string frame;
    frame += '\x08';
    put16(frame, static_cast<unsigned>(side));
    put16(frame, static_cast<unsigned>(side));
    frame.append("\x01\x01\x11\x00", 4);  // one component, not subsampled, quantised by table 0
    jpeg_segment(out, 0xFFC2, frame);
    jpeg_segment(out, 0xFFC4, huffman_table(0, std::string(1, '\0')));  // "0": no change of the mean
    // "0": 2^14 blocks and more end at once, "10": two and more, "110": one.
    jpeg_segment(out, 0xFFC4, huffman_table(1, std::string("\xE0\x10\x00", 3)));

    // The means of every block: each the same as the one before.
    out += scan_head(0, 0);
    JpegBits means;
    for (int block = 0; block < blocks; ++block) means.put(0, 1);
    out += means.finish();

    // The detail: none, in every block, said in as few runs of ends as there can be.
    JpegBits detail;
    constexpr int kLongestRun = (1 << 15) - 1;
    int left = blocks;
    while (left >= 1 << 14) {
        const int run = std::min(left, kLongestRun);
        detail.put(0, 1);
        detail.put(static_cast<unsigned>(run - (1 << 14)), 14);
        left -= run;
    }
    if (left >= 2) {
        if (left > 3) throw std::invalid_argument("a side that leaves no short run");
        detail.put(0b10, 2);
        detail.put(static_cast<unsigned>(left - 2), 1);
    } else if (left == 1) {
        detail.put(0b110, 3);
    }
    const std::string detail_scan = scan_head(1, 63) + detail.finish();
    for (int scan = 1; scan < scans; ++scan) out += detail_scan;
    return out + "\xFF\xD9";
}

std::string png_inflating_to(int side, std::size_t inflated) {
    std::string out = "\x89PNG\r\n\x1A\n";
    std::string head;
    put32(head, static_cast<std::uint32_t>(side));
    put32(head, static_cast<std::uint32_t>(side));
    head += "\x08\x06";  // eight bits of red, green, blue and alpha
    head += std::string(3, '\0');
    png_chunk(out, "IHDR", head);

    // Zeros in one block of the fixed codes: a literal zero, then copies of 258 bytes from one back.
    DeflateBits bits;
    bits.put(1, 1);     // the last block
    bits.put(0b01, 2);  // of the fixed codes
    bits.put_code(0b00110000, 8);
    std::size_t written = 1;
    for (; written + 258 <= inflated; written += 258) {
        bits.put_code(0b11000101, 8);  // length 258
        bits.put_code(0, 5);           // distance 1
    }
    for (; written < inflated; ++written) bits.put_code(0b00110000, 8);
    bits.put_code(0, 7);  // the end of the block
    std::string stream = "\x78\x01";
    stream += bits.finish();
    // The checksum of so many zeros: the first sum stays 1, the second grows by 1 each byte.
    put32(stream, static_cast<std::uint32_t>((inflated % 65521) << 16 | 1));

    constexpr std::size_t kChunk = 1 << 20;
    for (std::size_t at = 0; at < stream.size(); at += kChunk) png_chunk(out, "IDAT", stream.substr(at, kChunk));
    png_chunk(out, "IEND", "");
    return out;
}

std::string padded_png(const std::string& png, std::size_t size) {
    constexpr std::size_t kEnd = 12, kChunkFrame = 12;
    std::string out = png.substr(0, png.size() - kEnd);
    png_chunk(out, "prVt", std::string(size - png.size() - kChunkFrame, 'x'));
    return out + png.substr(png.size() - kEnd);
}

}  // namespace nw
