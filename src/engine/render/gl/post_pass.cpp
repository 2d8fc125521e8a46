/*
 * Runs the finished scene texture through full-screen passes and leaves the result in the window.
 * PostPass::draw hands one picture pointer along: through trails and then glitch, where their
 * strength is above zero, and on to the film shader, which can add bloom made from that same
 * picture. A pass selects its target and program, then draws one triangle through cover_target.
 * Only the trails carry a picture over from frame to frame, in trails_ and trails_time_.
 */
#include "engine/render/gl/post_pass.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/gl/post_shaders.hpp"
#include "engine/render/gl/surface_shader.hpp"

namespace nw::gl {
namespace {

// No method here sets `u_source`. GL starts sampler uniforms at 0, so this unit has to stay 0.
constexpr int kSourceUnit = 0;
constexpr int kBloomUnit = 1;
constexpr float kTrailRate = 30;  // A motion blur's amount is what is kept of the picture at this frame rate.
constexpr float kGlitchRate = 14;
constexpr float kGrainRate = 24;

/// A pair of numbers from 0 to 1 that jumps `rate` times a second.
Vec2 flicker(float time, float rate) { return glm::fract(std::floor(time * rate) * Vec2(0.618034F, 0.754878F)); }

}  // namespace

void PostPass::draw(const Frame& frame, const Target& scene) {
    bind_attributes({}, 0, {});
    // trails_ has no size until it is first drawn to, so this runs once, before the first picture.
    if (trails_.size() == glm::ivec2(0)) rehearse(frame, scene);

    const Target* picture = &scene;
    if (frame.effects.motion_blur > 0) {
        picture = &add_trails(frame, *picture);
    } else {
        // Forgets the old picture, so that the next blur starts from its own first frame and not
        // from a stale one.
        trails_time_.reset();
    }
    if (frame.effects.glitch > 0) picture = &add_glitch(frame, *picture);
    develop(frame, *picture, frame.effects.bloom > 0 ? &make_bloom(frame, *picture) : nullptr);
}

// These two effects come on in the middle of a scare, which must not stutter.
void PostPass::rehearse(const Frame& frame, const Target& scene) {
    const DrawStatistics before = statistics_;
    add_glitch(frame, add_trails(frame, scene));
    statistics_ = before;
}

const Target& PostPass::add_trails(const Frame& frame, const Target& source) {
    const bool continues = trails_time_ && trails_.size() == frame.size;
    const float elapsed = continues ? std::max(frame.time - *trails_time_, 0.0F) : 0;
    trails_time_ = frame.time;

    trails_.begin(frame.size);
    use_program(kCopyShader);
    glEnable(GL_BLEND);
    // The constant alpha is the share of the old picture that stays. With motion_blur at 0.5, a
    // frame of 1/30 s keeps 0.5 and one of 1/60 s keeps about 0.71, so that two of those again
    // keep 0.5. A new or resized target keeps 0 and takes the source whole.
    glBlendColor(0, 0, 0, continues ? std::pow(frame.effects.motion_blur, elapsed * kTrailRate) : 0);
    glBlendFunc(GL_ONE_MINUS_CONSTANT_ALPHA, GL_CONSTANT_ALPHA);
    cover_target(nearest_, source);
    glDisable(GL_BLEND);
    return trails_;
}

const Target& PostPass::add_glitch(const Frame& frame, const Target& source) {
    glitched_.begin(frame.size);
    Program& program = use_program(kGlitchShader);
    program.set("u_strength", frame.effects.glitch);
    program.set("u_seed", flicker(frame.time, kGlitchRate).x);
    cover_target(nearest_, source);
    return glitched_;
}

const Target& PostPass::make_bloom(const Frame& frame, const Target& source) {
    bright_spots_.begin(frame.size / 4);
    Program& bright = use_program(kBrightSpotsShader);
    // One step is one full-size pixel. Four linear reads on the diagonals average the 4 by 4 block
    // under a quarter-size pixel.
    bright.set("u_step", 1.0F / Vec2(frame.size));
    // The scene's colours are stored divided by kSceneRange, so the threshold has to be too.
    bright.set("u_threshold", frame.effects.bloom_threshold / kSceneRange);
    cover_target(linear_, source);

    Program& blur = use_program(kBlurShader);
    half_blurred_.begin(frame.size / 8);
    blur.set("u_step", Vec2(1, 0) / Vec2(half_blurred_.size()));
    cover_target(linear_, bright_spots_);
    bloom_.begin(frame.size / 8);
    blur.set("u_step", Vec2(0, 1) / Vec2(bloom_.size()));
    cover_target(linear_, half_blurred_);
    return bloom_;
}

void PostPass::develop(const Frame& frame, const Target& source, const Target* bloom) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame.size.x, frame.size.y);
    const bool smooth = frame.quality.anti_aliasing > 0;
    Program& program =
        use_program(kFilmShader, {fmt::format("SMOOTH_EDGES {:d}", smooth), fmt::format("BLOOM {:d}", bloom != nullptr),
                                  fmt::format("SCENE_RANGE {:f}", kSceneRange)});
    const FilmLook& look = frame.look;
    program.set("u_look", Vec4(look.exposure, look.saturation, look.vignette, look.grain));
    program.set("u_texel", 1.0F / Vec2(frame.size));
    program.set("u_seed", flicker(frame.time, kGrainRate) * Vec2(frame.size));
    program.set("u_bloom", frame.effects.bloom);
    program.set("u_bloom_map", kBloomUnit);
    if (bloom) linear_.bind(kBloomUnit, bloom->texture());
    // Edge smoothing reads between texels and needs the linear sampler. Without it, texels map one
    // to one to pixels.
    cover_target(smooth ? linear_ : nearest_, source);
}

Program& PostPass::use_program(std::string_view fragment, const std::vector<std::string>& defines) {
    Program& program =
        programs_.try_emplace({fragment.data(), defines}, kScreenVertexShader, fragment, defines).first->second;
    program.use();
    return program;
}

void PostPass::cover_target(const Sampler& sampler, const Target& source) {
    sampler.bind(kSourceUnit, source.texture());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++statistics_.draw_calls;
    ++statistics_.triangles;
}

}  // namespace nw::gl
