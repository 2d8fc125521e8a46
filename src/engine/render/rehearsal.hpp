#pragma once

#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/light_picker.hpp"
#include "engine/render/renderer.hpp"

namespace nw {

/// One triangle of everything, with each number of lights that it may come to be drawn with.
View rehearse(const std::vector<Renderer*>& renderers, const std::vector<Light*>& lights, const LightPlan& plan, FrameVertices& vertices);

}  // namespace nw
