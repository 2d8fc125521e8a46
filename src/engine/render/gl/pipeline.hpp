#pragma once

#include "engine/render/frame.hpp"
#include "engine/render/gl/overlay_pass.hpp"
#include "engine/render/gl/post_pass.hpp"
#include "engine/render/gl/scene_pass.hpp"
#include "engine/render/gl/uploads.hpp"

namespace nw::gl {

/// Turns frames into pictures in the current context's window. It must not outlive that context.
class Pipeline {
public:
    DrawStatistics draw(const Frame& frame, const Overlay& overlay);

    /// As `ScenePass::rehearse`.
    std::size_t rehearse(const Frame& frame, Deadline deadline);
    /// As the `ScenePass` functions of these names.
    void start_counting_programs() { scene_.start_counting_programs(); }
    void drop_uncounted_programs() { scene_.drop_uncounted_programs(); }

    /// Waits until all drawing is done.
    void finish();
    Image read_pixels(glm::ivec2 size);

private:
    DrawStatistics statistics_;
    Uploads uploads_;
    ScenePass scene_{uploads_, statistics_};
    PostPass post_{statistics_};
    OverlayPass overlay_{uploads_, statistics_};
};

}  // namespace nw::gl
