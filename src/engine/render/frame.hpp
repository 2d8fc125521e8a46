#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/settings.hpp"

namespace nw {

/// Colours are stored with a gamma of 2, which is close to sRGB and far cheaper.
inline Vec3 to_linear(Color color) { return Vec3(color.r, color.g, color.b) * Vec3(color.r, color.g, color.b); }

/// A light of any kind, in world space.
struct LightBeam {
    Vec3 position{0};
    Vec3 direction{0, 0, 1};
    Vec3 color{0};            ///< Linear, with the intensity.
    float inverse_range = 0;  ///< 0 when it never fades.
    float outer_cosine = -3;  ///< The defaults light every direction fully.
    float inner_cosine = -2;
};

/// The light that gets the full flashlight treatment. Its space is the one that surfaces are shaded in.
struct KeyLight {
    LightBeam beam;
    Mat4 from_world{1};
    Mat4 projection{1};  ///< From its own space to the shadow map.
};

struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// One mesh or run of quads, culled and with its lights chosen.
struct DrawItem {
    static constexpr int kMaxLights = 3;

    const Material* material = nullptr;
    const Texture* texture = nullptr;
    const Texture* lightmap = nullptr;
    std::shared_ptr<const Mesh> mesh;           ///< None for quads.
    std::optional<std::uint32_t> first_vertex;  ///< Where in the frame's vertices those of quads or a posed skin begin.
    std::vector<IndexRange> ranges;
    Mat4 transform{1};
    Aabb bounds;  ///< Of what is in view, in the world.

    std::array<LightBeam, kMaxLights> lights;
    int light_count = 0;
    Vec3 glow{0};  ///< What the remaining lights add.

    int order = 0;
    float depth = 0;
    bool in_front = false;  ///< Drawn over everything else of its view.

    bool has_baked_light() const { return lightmap || (mesh && mesh->has_vertex_light); }
    bool casts_shadow() const { return mesh && !material->transparent() && !material->unlit; }
};

/// What one camera sees, in the order to draw it.
struct View {
    Mat4 to_clip{1};
    Vec3 eye{0};
    std::optional<Color> background;
    std::optional<KeyLight> key_light;
    std::vector<DrawItem> shadow_casters;
    std::vector<DrawItem> items;
};

/// Each strength is 0 while its effect is off.
struct ScreenEffects {
    float bloom = 0;
    float bloom_threshold = 0;
    float glitch = 0;
    float motion_blur = 0;
};

/// All that the graphics driver needs to draw the scene once. It points into the scene, so it lasts until that changes.
struct Frame {
    glm::ivec2 size{1};
    float time = 0;  ///< In unscaled seconds.
    Quality quality;
    Atmosphere atmosphere;
    FilmLook look;
    ScreenEffects effects;
    std::vector<View> views;
    std::vector<Vertex> vertices;
};

}  // namespace nw
