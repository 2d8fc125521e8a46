#pragma once

#include "engine/core/math.hpp"

namespace nw {

/// What the player's graphics option sets. It outlasts scenes.
struct Quality {
    int pixel_light_count = 3;  ///< Lights on each mesh that are worked out per pixel; the rest only add a flat glow.
    int texture_limit = 0;  ///< How many times the textures of meshes are halved. Above 0, normal maps are left out.
    int anti_aliasing = 0;  ///< Above 0, edges are smoothed.
    int target_frame_rate = 60;

    bool operator==(const Quality&) const = default;
};

/// The light and air of the current scene.
struct Atmosphere {
    Color ambient_color{0.2F, 0.2F, 0.23F, 1};
    float ambient_intensity = 1;
    Color fog_color{0, 0, 0, 1};
    float fog_density = 0;  ///< Two thirds of a thing are hidden at a distance of 1 / density.
};

/// What the last pass does to the picture.
struct FilmLook {
    float exposure = 1;
    float saturation = 0.85F;
    float vignette = 0.6F;  ///< How much darker the corners are, from 0 to 1.
    float grain = 0.035F;
};

struct DrawStatistics {
    int draw_calls = 0;
    int triangles = 0;
    int programs = 0;           ///< The scene's shader programs that the driver holds.
    int programs_compiled = 0;  ///< Of those, the ones that this frame had to compile.
};

}  // namespace nw
