#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace nw::gl {

/// The scene's target holds `sqrt(light) / kSceneRange`, which leaves room above white for the film curve.
inline constexpr float kSceneRange = 1.6F;

/// What a surface's shader has to do. A software rasteriser runs both sides of every branch, so each combination in
/// use is compiled on its own.
struct SurfaceVariant {
    bool depth_only = false;
    bool lit = false;
    bool key_light = false;
    int lights = 0;
    bool lightmap = false;
    bool detail_map = false;
    bool grain = false;
    bool emission_map = false;
    bool cutout = false;
    bool transparent = false;
    bool vertex_tint = false;
    bool animated = false;

    auto operator<=>(const SurfaceVariant&) const = default;  // NOLINT(modernize-use-nullptr): no pointer here
    std::vector<std::string> defines() const;
};

extern const std::string_view kSurfaceVertexShader;
extern const std::string_view kSurfaceFragmentShader;

}  // namespace nw::gl
