#pragma once

#include <memory>
#include <vector>

#include "engine/render/frame.hpp"
#include "engine/render/light_picker.hpp"

namespace nw {

class Object;

using Roots = std::vector<std::shared_ptr<Object>>;

/// One triangle of everything in a scene, shown or not, with each number of lights that it may come to be drawn with.
/// Drawing those uploads and compiles what would otherwise make the game stutter when it first comes into view.
class Rehearsal {
public:
    /// Nothing below `roots` may change while it lasts.
    Rehearsal(const Roots& roots, const LightPlan& plan);

    bool done() const { return view().items.empty(); }
    /// The samples that are left, as a frame of one view.
    const Frame& frame() const { return frame_; }
    /// Drops all the shadow casters and the first items.
    void mark_drawn(std::size_t item_count);

private:
    const View& view() const { return frame_.views.front(); }

    Frame frame_;
};

/// For the scene that has these roots, at the current quality.
LightPlan plan_lights(const Roots& roots);

}  // namespace nw
