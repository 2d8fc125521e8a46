#pragma once

#include "engine/render/image.hpp"

namespace nw {

/// The most scans that a picture may have. A progressive one has about ten, one for each step of its detail, and each
/// costs about as much as a whole picture of the plain kind; a file that repeats them would keep a worker for minutes.
constexpr int kMostJpegScans = 100;

/// Throws std::runtime_error on a file that is broken, cut short, larger than `Image::kMaxSide` or of more than
/// `kMostJpegScans` scans. Gives up, throwing `DecodingStopped`, once `stop` is set.
Image decode_jpeg(std::span<const std::uint8_t> bytes, const std::atomic<bool>& stop);
/// The width and height from the head; throws on a broken head.
std::pair<int, int> measure_jpeg(std::span<const std::uint8_t> bytes);

}  // namespace nw
