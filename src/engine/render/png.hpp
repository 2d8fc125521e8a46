#pragma once

#include <atomic>

#include "engine/render/image.hpp"

namespace nw {

/// Throws std::runtime_error on a file that is broken, cut short, larger than `Image::kMaxSide`, or whose data inflates
/// to more than its pixels. Memory beyond the picture itself stays within a few rows, whatever the file claims.
/// Gives up, throwing `DecodingStopped`, once `stop` is set.
Image decode_png(std::span<const std::uint8_t> bytes, const std::atomic<bool>& stop);

/// The width and height from the head; throws on a broken head.
std::pair<int, int> measure_png(std::span<const std::uint8_t> bytes);

}  // namespace nw
