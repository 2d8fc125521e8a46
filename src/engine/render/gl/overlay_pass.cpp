/*
 * Draws the overlay's quads in one upload and one draw call per batch. Colours are multiplied by
 * alpha before blending, which lets normal and additive batches share one blend function. It sets
 * neither framebuffer nor viewport, so the caller must have both in place.
 */
#include "engine/render/gl/overlay_pass.hpp"

namespace nw::gl {
namespace {

// The colour is multiplied by its alpha here: Mesa's software rasteriser has a fast path for simple fragment shaders,
// and on it `color.rgb * color.a` comes out as the colour squared.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_size;
uniform float u_covers;
out vec2 v_uv;
out vec4 v_color;

void main() {
    v_uv = a_uv;
    v_color = vec4(a_color.rgb, u_covers) * a_color.a;
    gl_Position = vec4((a_position / u_size - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
}
)";

// The texel is multiplied by its alpha to match the vertex colour. The bias favours finer mipmaps:
// where level 0.8 would round to 1, it becomes 0.4 and rounds to 0.
constexpr std::string_view kFragmentShader = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;

const float kSharpen = -0.4;

void main() {
    o_color = v_color;
#ifdef TEXTURED
    vec4 texel = texture(u_texture, v_uv, kSharpen);
    o_color *= vec4(texel.rgb * texel.a, texel.a);
#endif
}
)";

// The overlay's y runs down from the top, but the scissor's runs up from the bottom. On a screen
// 100 high, a clip at y 10 with height 20 starts at 70 and is 20 high.
void set_clip(const std::optional<Rect>& clip, Vec2 screen) {
    set_enabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const auto on_screen = [&](float x, float y) {
        return glm::ivec2(glm::round(glm::clamp(Vec2(x, screen.y - y), Vec2(0), screen)));
    };
    const glm::ivec2 low = on_screen(clip->x, clip->y + clip->height);
    // Both edges are rounded, not the size, so clips that share an edge meet without a gap. A
    // negative size would be an OpenGL error, hence the lower bound of 0.
    const glm::ivec2 size = glm::max(on_screen(clip->x + clip->width, clip->y) - low, 0);
    glScissor(low.x, low.y, size.x, size.y);
}

}  // namespace

OverlayPass::OverlayPass(Uploads& uploads, DrawStatistics& statistics)
    : uploads_(uploads),
      statistics_(statistics),
      textured_(kVertexShader, kFragmentShader, {"TEXTURED"}),
      plain_(kVertexShader, kFragmentShader) {}

void OverlayPass::draw(const Overlay& overlay) {
    fill_buffer(GL_ARRAY_BUFFER, vertices_, overlay.vertices(), GL_STREAM_DRAW);
    bind_attributes({vertices_}, sizeof(OverlayVertex),
                    {{2, offsetof(OverlayVertex, position)},
                     {2, offsetof(OverlayVertex, uv)},
                     {4, offsetof(OverlayVertex, color)}});
    const DataSource indices = uploads_.quad_indices(overlay.vertices().size() / 4);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::size_t first_quad = 0;
    for (const Overlay::Batch& batch : overlay.batches()) {
        Program& program = batch.texture ? textured_ : plain_;
        program.use();
        program.set("u_size", overlay.size());
        // With 0 the source's alpha becomes 0, so the blend keeps all of what is beneath and adds
        // the colour to it.
        program.set("u_covers", batch.additive ? 0.0F : 1.0F);
        if (batch.texture) uploads_.bind(0, sampler_, batch.texture.get());
        set_clip(batch.clip, overlay.size());
        draw_triangles(indices, first_quad * 6, batch.quad_count * 6);
        // Batches lie in the buffer one after another. One that follows three quads starts at
        // index 18.
        first_quad += batch.quad_count;
    }
    statistics_.draw_calls += static_cast<int>(overlay.batches().size());
    statistics_.triangles += static_cast<int>(first_quad * 2);
    // A scissor left on would also limit later clears, such as that of a frame without views.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace nw::gl
