#pragma once

#include <vector>

#include "engine/animation/clip.hpp"

namespace nw {

/// Where in the clip a time falls that may have run past either end.
float time_in_clip(const Clip& clip, Wrap wrap, float time);

/// One frame's run through a clip, forwards or backwards.
struct Passage {
    float from = 0;
    float to = 0;
    bool first = false;  ///< The clip has just begun, so an event right at `from` counts.
};

/// The events that fall due in one frame. They are run once the pose is set, for they may do anything to the object.
class DueEvents {
public:
    void collect(const Clip& clip, Wrap wrap, Passage passage);
    void run(Component& animated) const;

private:
    std::vector<Clip::Event> events_;
};

}  // namespace nw
