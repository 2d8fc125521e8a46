/*
 * Declares the chain of full-screen passes, with the targets, samplers and programs that they keep
 * between frames.
 */
#pragma once

#include <map>
#include <optional>

#include "engine/render/frame.hpp"
#include "engine/render/gl/objects.hpp"

namespace nw::gl {

/// Takes the scene's texture through the camera effects and the film look to the window.
class PostPass {
public:
    explicit PostPass(DrawStatistics& statistics) : statistics_(statistics) {}

    void draw(const Frame& frame, const Target& scene);

private:
    void rehearse(const Frame& frame, const Target& scene);
    const Target& add_trails(const Frame& frame, const Target& source);
    const Target& add_glitch(const Frame& frame, const Target& source);
    const Target& make_bloom(const Frame& frame, const Target& source);
    void develop(const Frame& frame, const Target& source, const Target* bloom);

    /// Compiles at the first use.
    Program& use_program(std::string_view fragment, const std::vector<std::string>& defines = {});
    void cover_target(const Sampler& sampler, const Target& source);

    // Shared with the owner, and has to outlive this object.
    DrawStatistics& statistics_;
    // Keyed by the address of the shader's text, not by its content, so the text has to be one
    // lasting constant. References to the programs stay valid as the map grows.
    std::map<std::pair<const char*, std::vector<std::string>>, Program> programs_;
    Sampler nearest_{GL_NEAREST, GL_CLAMP_TO_EDGE};
    Sampler linear_{GL_LINEAR, GL_CLAMP_TO_EDGE};
    Target trails_;
    // When trails_ was last drawn to; empty when there is no picture to continue from.
    std::optional<float> trails_time_;
    Target glitched_;
    Target bright_spots_;
    Target half_blurred_;
    Target bloom_;
};

}  // namespace nw::gl
