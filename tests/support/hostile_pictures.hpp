#pragma once

#include <cstddef>
#include <string>

namespace nw {

/// Pictures that are valid, or whose head is, and that would cost a decoder dear. Made byte by byte, so that no encoder
/// stands between the test and what it means to send.

/// A grey progressive JPEG `side` pixels square whose scan of detail is repeated until there are `scans`: each is a
/// dozen bytes, and each costs a decoder a pass over every block.
std::string jpeg_of_repeated_scans(int side, int scans);

/// A black PNG `side` pixels square whose data inflates to `inflated` bytes, far more than its pixels need.
std::string png_inflating_to(int side, std::size_t inflated);

/// The PNG, with a private chunk before its end that makes it `size` bytes long.
std::string padded_png(const std::string& png, std::size_t size);

}  // namespace nw
