/*
 * Declares the pass that draws the overlay, with two variants of one shader, chosen by whether a
 * batch has a texture.
 */
#pragma once

#include "engine/render/frame.hpp"
#include "engine/render/gl/objects.hpp"
#include "engine/render/gl/uploads.hpp"
#include "engine/render/overlay.hpp"

namespace nw::gl {

/// Draws the overlay over whatever the window holds.
class OverlayPass {
public:
    OverlayPass(Uploads& uploads, DrawStatistics& statistics);

    void draw(const Overlay& overlay);

private:
    // Borrowed, like the statistics, so both must outlive the pass.
    Uploads& uploads_;
    DrawStatistics& statistics_;
    Program textured_;
    Program plain_;
    BufferName vertices_;
    Sampler sampler_{GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE};
};

}  // namespace nw::gl
