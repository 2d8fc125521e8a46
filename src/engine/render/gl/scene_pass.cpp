/*
 * Draws a frame's views one after another into a single colour and depth target. For a view with a
 * key light, the shadow map is filled first, then the view's items are drawn in their given order.
 * A SurfaceVariant worked out from the quality, view and item picks the program, which is compiled
 * on first use and kept in a map, and the small set_ functions fill its uniforms. GL state is
 * shared by all steps: begin and end frame the pass, and begin_view puts right what the shadows
 * changed. Rehearsal takes the same path with the output cut to one pixel.
 */
#include "engine/render/gl/scene_pass.hpp"

#include <algorithm>

namespace nw::gl {
namespace {

// Texture units. use_program writes these numbers into the samplers of each new program, and
// bind_maps binds to the same ones.
enum Unit { kColorUnit, kDetailUnit, kLightmapUnit, kEmissionUnit, kShadowUnit };

constexpr glm::ivec2 kShadowSize{512};
constexpr float kShadowSlopeBias = 2;
constexpr float kShadowBias = 512;
constexpr float kHighlightGlow = 0.45F;
/// Grains to a texel of a colour map, each side.
constexpr float kGrainsPerTexel = 2;
/// The slice of the depth range that what is drawn in front keeps to itself. The world loses nothing that shows.
constexpr float kFrontDepthShare = 1.0F / 64;

// Other materials get a shader without the discard and the ripple that these two settings drive.
bool is_animated(const Material& material) {
    return material.evolution < Material::kFullyEvolved || material.distortion != 0;
}

// Emission that is switched on but black would add nothing. Such a material gets kHighlightGlow as
// extra ambient light instead, which the shader multiplies by the surface's own colour.
bool glows_in_own_color(const Material& material) {
    return material.emission_on && to_linear(material.emission) == Vec3(0);
}

// Turns off whatever an item can't use, so that items share programs and the shader does less. An
// unlit material drops the lights, lightmap, detail map and grain together. draw_item relies on
// these flags: grain implies a texture, and key_light implies that the view has one.
SurfaceVariant variant_of(const Quality& quality, const View& view, const DrawItem& item) {
    const Material& material = *item.material;
    SurfaceVariant variant;
    variant.lit = !material.unlit;
    variant.key_light = variant.lit && view.key_light;
    variant.lights = variant.lit ? item.light_count : 0;
    variant.lightmap = variant.lit && item.lightmap;
    variant.detail_map = variant.lit && material.detail_map && quality.texture_limit == 0;
    variant.grain = variant.lit && item.mesh && item.texture && !material.transparent() && quality.texture_limit == 0;
    variant.emission_map = static_cast<bool>(material.emission_map);
    variant.cutout = material.blend == Material::Blend::Cutout;
    variant.transparent = material.transparent();
    // Items without a mesh multiply by their vertex colour. For meshes the same attribute is
    // light, added where there is no lightmap.
    variant.vertex_tint = !item.mesh;
    variant.animated = is_animated(material);
    return variant;
}

// Positions, normals, the eye and the lights all have to go through this one matrix, or the
// shading mixes two spaces. Without a key light it is the identity, and shading happens in world
// space.
Mat4 shading_space(const View& view) { return view.key_light ? view.key_light->from_world : Mat4(1); }

void set_texturing(Program& program, const Material& material) {
    // The doubling makes a tint of 0.5 neutral: 0.5 * 2 = 1 leaves the colour as it is, and alpha
    // likewise.
    program.set("u_color", material.color.rgba() * material.tint.rgba() * 2.0F);
    program.set("u_uv_transform", Vec4(material.texture_scale, material.texture_offset * Vec2(1, -1)));
    program.set("u_cutoff", material.cutoff);
}

void set_finish(Program& program, const Material& material, float time) {
    const float roughness = 1 - std::clamp(material.glossiness, 0.0F, 1.0F);
    program.set("u_finish", Vec3(roughness, std::clamp(material.metallic, 0.0F, 1.0F), material.normal_scale));
    // The shader adds the emission even without a map, so switching it off has to mean zero here.
    program.set("u_emission", to_linear(material.emission) * (material.emission_on ? material.emission_strength : 0));
    program.set("u_animation", Vec3(material.evolution / Material::kFullyEvolved, material.distortion, time));
    // Transparent colours are blended with GL_ONE and GL_ONE_MINUS_SRC_ALPHA. An output alpha of 0
    // then leaves what is behind in full, which makes the blend additive.
    program.set("u_covers", material.blend == Material::Blend::Additive ? 0.0F : 1.0F);
}

void set_placement(Program& program, const View& view, const DrawItem& item) {
    const Mat4 from_world = shading_space(view);
    const Mat4 to_shading = from_world * item.transform;
    program.set("u_to_clip", view.to_clip * item.transform);
    program.set("u_to_shading", to_shading);
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale. The
    // transform has to be invertible.
    program.set("u_normal_to_shading", glm::transpose(glm::inverse(glm::mat3(to_shading))));
    program.set("u_eye", Vec3(from_world * Vec4(view.eye, 1)));
    // The second column is where the matrix takes the world's y axis.
    program.set("u_up", Vec3(from_world[1]));
}

void set_atmosphere(Program& program, const Atmosphere& air, const DrawItem& item) {
    const Material& material = *item.material;
    const Vec3 ambient = to_linear(air.ambient_color) * air.ambient_intensity * air.ambient_intensity;
    program.set("u_ambient", ambient + item.glow + (glows_in_own_color(material) ? kHighlightGlow : 0));
    // An additive surface fades to black in fog. The fog's own colour would be added on top of the
    // fog already behind it.
    const Vec3 fog = material.blend == Material::Blend::Additive ? Vec3(0) : to_linear(air.fog_color);
    // Squared here because the shader multiplies it by the squared distance and so needs no square
    // root.
    program.set("u_fog", Vec4(fog, material.fog ? air.fog_density * air.fog_density : 0));
}

void set_key_light(Program& program, const KeyLight& light) {
    const LightBeam& beam = light.beam;
    const Mat4& projection = light.projection;
    program.set("u_key_color", Vec4(beam.color, beam.inverse_range * beam.inverse_range));
    program.set("u_key_cone", 1.0F / (1.0F - Vec2(beam.outer_cosine, beam.inner_cosine)));
    // The light looks along +z, with w equal to z after projection. Depth is then 0.5 * (p22 + p32
    // / z) + 0.5, which gives the constants (p22 + 1) / 2 and p32 / 2. The scale of x serves y
    // too, so the projection has to be square.
    program.set("u_key_shadow", Vec3(projection[0][0], projection[2][2] + 1, projection[3][2]) * 0.5F);
}

void set_lights(Program& program, const View& view, const DrawItem& item) {
    const Mat4 from_world = shading_space(view);
    std::array<Vec4, 3 * DrawItem::kMaxLights> packed;
    for (int i = 0; i < item.light_count; ++i) {
        const LightBeam& beam = item.lights[i];
        const Vec3 position = from_world * Vec4(beam.position, 1);
        const Vec3 direction = from_world * Vec4(beam.direction, 0);
        packed[3 * i] = {position, beam.inverse_range * beam.inverse_range};
        packed[3 * i + 1] = {beam.color, 0};
        // Packs the cone so that one dot product and one addition give 0 at the outer edge and 1
        // at the inner. With cosines 0.5 and 0.75, a point at 0.625 gets (0.625 - 0.5) / 0.25 =
        // 0.5. The two cosines must differ.
        packed[3 * i + 2] = Vec4(-direction, -beam.outer_cosine) / (beam.inner_cosine - beam.outer_cosine);
    }
    program.set("u_lights", packed.data(), 3 * item.light_count);
}

void set_faces(const DrawItem& item, GLenum culled) {
    set_enabled(GL_CULL_FACE, item.mesh && !item.material->double_sided);
    glCullFace(culled);
    // A mirroring transform has a negative determinant and reverses the winding. Double-sided
    // items need this too, since the shader turns the normal by gl_FrontFacing.
    glFrontFace(glm::determinant(glm::mat3(item.transform)) < 0 ? GL_CCW : GL_CW);
}

void bind_packed_vertices(DataSource source) {
    // The order of this list gives the attribute locations 0 to 5 in kSurfaceVertexShader, and
    // bind_vertices has to keep the same order.
    bind_attributes(source, sizeof(PackedVertex),
                    {{3, offsetof(PackedVertex, position)},
                     {4, offsetof(PackedVertex, normal), GL_INT_2_10_10_10_REV},
                     {4, offsetof(PackedVertex, tangent), GL_INT_2_10_10_10_REV},
                     {2, offsetof(PackedVertex, uv)},
                     {2, offsetof(PackedVertex, lightmap_uv), GL_UNSIGNED_SHORT},
                     {4, offsetof(PackedVertex, color), GL_HALF_FLOAT}});
}

void bind_vertices(DataSource source) {
    bind_attributes(source, sizeof(Vertex),
                    {{3, offsetof(Vertex, position)},
                     {3, offsetof(Vertex, normal)},
                     {4, offsetof(Vertex, tangent)},
                     {2, offsetof(Vertex, uv)},
                     {2, offsetof(Vertex, lightmap_uv)},
                     {4, offsetof(Vertex, color)}});
}

void clear(const std::optional<Color>& background) {
    // glClear obeys the depth mask, and a transparent item leaves it off. Without this line the
    // depth would not be cleared.
    glDepthMask(GL_TRUE);
    if (background) {
        // Divided as the shaders divide their output, so that the film shader restores it alike.
        // Without a background, the colours of earlier views stay.
        glClearColor(background->r / kSceneRange, background->g / kSceneRange, background->b / kSceneRange, 1);
    }
    glClear(GL_DEPTH_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

ScenePass::ScenePass(Uploads& uploads, DrawStatistics& statistics) : uploads_(uploads), statistics_(statistics) {
    // The shader reads the map through a sampler2DShadow, which needs a comparing sampler.
    shadow_sampler_.compare_depth();
}

const Target& ScenePass::draw(const Frame& frame) {
    begin(frame);
    for (const View& view : frame.views) {
        // One shadow map serves all views, so it has to be filled right before the view that reads
        // it.
        if (view.key_light) draw_shadows(frame, view);
        begin_view(frame, view);
        for (const DrawItem& item : view.items) draw_item(frame, view, item);
    }
    end();
    statistics_.programs = static_cast<int>(programs_.size());
    return scene_;
}

// A driver compiles a shader for the very state that it is drawn with, so nothing less than drawing prepares it.
std::size_t ScenePass::rehearse(const Frame& frame, Deadline deadline) {
    const View& view = frame.views.front();
    begin(frame);
    glEnable(GL_SCISSOR_TEST);
    // Lets one pixel through at most, while the draw calls still go to the driver in full.
    glScissor(0, 0, 1, 1);
    if (!view.shadow_casters.empty()) draw_shadows(frame, view);
    begin_view(frame, view);
    std::size_t drawn = 0;
    // Looks at the deadline only after an item, so each call gets somewhere even when it is
    // already late. The view must have at least one item.
    do {
        draw_item(frame, view, view.items[drawn]);
        uploads_.tidy();
    } while (++drawn < view.items.size() && Deadline::clock::now() < deadline);
    // Scissoring would otherwise cut every later pass to one pixel.
    glDisable(GL_SCISSOR_TEST);
    end();
    return drawn;
}

void ScenePass::begin(const Frame& frame) {
    fill_buffer(GL_ARRAY_BUFFER, frame_vertices_, frame.vertices, GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    // Lets a surface draw again over its own equal depth.
    glDepthFunc(GL_LEQUAL);
    // For colours already multiplied by their alpha, as the surface shader writes them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ScenePass::end() {
    // The full-screen passes that follow count on depth testing, culling and blending being off.
    glDepthRangef(0, 1);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

// Only back faces cast shadows: walls that face the light then cost nothing, and no lit face can shadow itself.
void ScenePass::draw_shadows(const Frame& frame, const View& view) {
    // Unbinds the shadow map before it is drawn to, since GL leaves reading from the current
    // target undefined.
    shadow_sampler_.bind(kShadowUnit, 0);
    shadow_.begin(kShadowSize);
    // An earlier view may have left a part of the range here, but the shader compares against
    // depths over all of it.
    glDepthRangef(0, 1);
    clear(std::nullopt);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kShadowSlopeBias, kShadowBias);
    const Mat4 to_clip = view.key_light->projection * view.key_light->from_world;
    for (const DrawItem& item : view.shadow_casters) {
        // Casters need no more than these flags, so they share two programs. Only cutouts read a
        // texture, to discard their holes.
        const SurfaceVariant variant{.depth_only = true, .cutout = item.material->blend == Material::Blend::Cutout};
        Program& program = use_program(variant);
        program.set("u_to_clip", to_clip * item.transform);
        if (variant.cutout) {
            set_texturing(program, *item.material);
            bind_maps(frame, item, variant);
        }
        set_faces(item, GL_FRONT);
        draw_geometry(item);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePass::begin_view(const Frame& frame, const View& view) {
    scene_.begin(frame.size);
    clear(view.background);
    // The shadows or end() may have set the depth range behind this flag's back. Claiming the
    // opposite state forces keep_in_front to set it again.
    in_front_ = true;
    keep_in_front(false);
    if (view.key_light) shadow_sampler_.bind(kShadowUnit, shadow_.texture());
}

void ScenePass::draw_item(const Frame& frame, const View& view, const DrawItem& item) {
    const SurfaceVariant variant = variant_of(frame.quality, view, item);
    // Makes the program current, which has to happen before the uniforms are set.
    Program& program = use_program(variant);
    set_placement(program, view, item);
    set_texturing(program, *item.material);
    set_finish(program, *item.material, frame.time);
    set_atmosphere(program, frame.atmosphere, item);
    if (variant.key_light) set_key_light(program, *view.key_light);
    if (variant.lights > 0) set_lights(program, view, item);
    // A map 256 texels wide gets 512 grains to each repeat.
    if (variant.grain) program.set("u_grain_scale", item.texture->size() * kGrainsPerTexel);
    bind_maps(frame, item, variant);

    set_enabled(GL_BLEND, variant.transparent);
    // Transparent surfaces are tested against the depth but don't write it, so they hide nothing
    // drawn after them.
    glDepthMask(!variant.transparent);
    set_faces(item, GL_BACK);
    keep_in_front(item.in_front);
    draw_geometry(item);
}

// The world is pushed back into the rest of the depth range, so that it never wins against what is in front.
void ScenePass::keep_in_front(bool in_front) {
    if (in_front == in_front_) return;
    in_front_ = in_front;
    if (in_front) {
        // What is in front gets depths from 0 to 1/64 and the world from 1/64 to 1, so even the
        // nearest wall can't cover it.
        glDepthRangef(0, kFrontDepthShare);
    } else {
        glDepthRangef(kFrontDepthShare, 1);
    }
}

void ScenePass::bind_maps(const Frame& frame, const DrawItem& item, const SurfaceVariant& variant) {
    const Material& material = *item.material;
    // Items without a mesh keep full-size textures at any quality.
    const int limit = item.mesh ? frame.quality.texture_limit : 0;
    // Without a mesh or a texture transform, clamping keeps the opposite edge from bleeding in.
    const bool tiles = item.mesh || material.texture_offset != Vec2(0) || material.texture_scale != Vec2(1);
    uploads_.bind(kColorUnit, tiles ? tiled_ : clamped_, item.texture, limit);
    if (variant.detail_map) uploads_.bind(kDetailUnit, tiled_, material.detail_map.get());
    if (variant.emission_map) uploads_.bind(kEmissionUnit, tiled_, material.emission_map.get(), limit);
    if (variant.lightmap) uploads_.bind(kLightmapUnit, lightmap_sampler_, item.lightmap);
}

void ScenePass::draw_geometry(const DrawItem& item) {
    // Six indices make a quad, and the division rounds up: 12 indices give 17 / 6 = 2 quads, and
    // 13 give 3.
    MeshSource source = item.mesh ? uploads_.source_of(item.mesh)
                                  : MeshSource{.indices = uploads_.quad_indices((item.ranges.back().count + 5) / 6)};
    // Vertices made for this frame replace the mesh's own, while its indices stay in use. The
    // offset is in bytes.
    if (item.first_vertex) source.vertices = {frame_vertices_, *item.first_vertex * sizeof(Vertex)};
    if (item.mesh && item.mesh->packed()) {
        bind_packed_vertices(source.vertices);
    } else {
        bind_vertices(source.vertices);
    }
    for (const IndexRange& range : item.ranges) {
        draw_triangles(source.indices, range.first, range.count);
        statistics_.triangles += static_cast<int>(range.count / 3);
    }
    statistics_.draw_calls += static_cast<int>(item.ranges.size());
}

ScenePass::CountedProgram::CountedProgram(const SurfaceVariant& variant, int count)
    : program(kSurfaceVertexShader, kSurfaceFragmentShader, variant.defines()), count(count) {}

void ScenePass::drop_uncounted_programs() {
    // Only programs stamped by use_program since start_counting_programs survive. Dropping right
    // after starting a count would delete them all.
    std::erase_if(programs_, [this](const auto& entry) { return entry.second.count != count_; });
}

Program& ScenePass::use_program(const SurfaceVariant& variant) {
    if (const auto known = programs_.find(variant); known != programs_.end()) {
        known->second.count = count_;
        known->second.program.use();
        return known->second.program;
    }
    // The first variant is the key. The second goes with the count to the constructor, which
    // compiles the program.
    Program& program = programs_.try_emplace(variant, variant, count_).first->second.program;
    ++statistics_.programs_compiled;
    program.use();
    // Sampler uniforms stay with the program, so setting them once is enough.
    program.set("u_color_map", kColorUnit);
    program.set("u_detail_map", kDetailUnit);
    program.set("u_lightmap", kLightmapUnit);
    program.set("u_emission_map", kEmissionUnit);
    program.set("u_shadow_map", kShadowUnit);
    return program;
}

}  // namespace nw::gl
