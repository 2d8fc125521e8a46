#pragma once

#include "engine/render/image.hpp"

namespace nw {

/// A fine, even grain that tiles, for surfaces seen closer than their own pictures are sharp. Its mean is exactly
/// mid-grey, so that its smallest mipmaps change nothing: it shows where a surface is near, and fades with distance
/// by itself.
Image surface_grain();

}  // namespace nw
