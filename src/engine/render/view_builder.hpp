#pragma once

#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/room_map.hpp"

namespace nw {

class Camera;

/// Culls, lights and sorts the running renderers for one camera. With `keep_key_light`, a dark key light stands in
/// while the real one is off, so that switching it needs no other shaders.
View build_view(const Camera& camera, const RoomMap& rooms, FrameVertices& vertices, bool keep_key_light);

}  // namespace nw
