#pragma once

#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/light_picker.hpp"
#include "engine/render/room_map.hpp"

namespace nw {

class Camera;

/// Culls, lights and sorts the running renderers for one camera.
View build_view(const Camera& camera, const RoomMap& rooms, FrameVertices& vertices, const LightPlan& plan);

}  // namespace nw
