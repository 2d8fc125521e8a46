#pragma once

#include "engine/input/input.hpp"

namespace nw {

/// How far the mouse has moved in this frame, to the right and up.
inline Vec2 mouse_axes() { return {input().axis("Mouse X"), input().axis("Mouse Y")}; }

}  // namespace nw
