#pragma once

#include <chrono>
#include <map>

#include "engine/render/frame.hpp"
#include "engine/render/gl/objects.hpp"
#include "engine/render/gl/surface_shader.hpp"
#include "engine/render/gl/uploads.hpp"

namespace nw::gl {

using Deadline = std::chrono::steady_clock::time_point;

/// Draws the cameras' views, with their shadows, into one texture.
class ScenePass {
public:
    ScenePass(Uploads& uploads, DrawStatistics& statistics);

    const Target& draw(const Frame& frame);
    /// Uploads and compiles what the items of the frame's one view take, and shows nothing. Returns how many it has
    /// got through by the deadline, which is at least one.
    std::size_t rehearse(const Frame& frame, Deadline deadline);

    /// Begins a new count of the programs that items are drawn or rehearsed with.
    void start_counting_programs() { ++count_; }
    /// Deletes the programs that no item has needed since the count began, which the driver holds megabytes for.
    void drop_uncounted_programs();

private:
    struct CountedProgram {
        explicit CountedProgram(const SurfaceVariant& variant, int count);

        Program program;
        int count;  ///< The last count that needed it.
    };

    void begin(const Frame& frame);
    void end();
    void draw_shadows(const Frame& frame, const View& view);
    void begin_view(const Frame& frame, const View& view);
    void draw_item(const Frame& frame, const View& view, const DrawItem& item);
    void draw_geometry(const DrawItem& item);
    void keep_in_front(bool in_front);
    void bind_maps(const Frame& frame, const DrawItem& item, const SurfaceVariant& variant);
    Program& use_program(const SurfaceVariant& variant);

    Uploads& uploads_;
    DrawStatistics& statistics_;
    std::map<SurfaceVariant, CountedProgram> programs_;
    int count_ = 0;
    bool in_front_ = false;  ///< Whether the depth range is the slice of what is drawn in front.
    Target scene_{Target::Kind::ColorAndDepth};
    Target shadow_{Target::Kind::Depth};
    BufferName frame_vertices_;
    Sampler tiled_{GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT};
    Sampler clamped_{GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE};
    Sampler lightmap_sampler_{GL_LINEAR, GL_CLAMP_TO_EDGE};
    Sampler shadow_sampler_{GL_LINEAR, GL_CLAMP_TO_EDGE};
};

}  // namespace nw::gl
