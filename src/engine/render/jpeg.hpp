#pragma once

#include "engine/render/image.hpp"

namespace nw {

/// Throws std::runtime_error on a file that is broken, cut short or larger than `Image::kMaxSide`.
Image decode_jpeg(std::span<const std::uint8_t> bytes);
/// The width and height from the head; throws on a broken head.
std::pair<int, int> measure_jpeg(std::span<const std::uint8_t> bytes);

}  // namespace nw
