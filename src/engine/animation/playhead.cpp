/*
 * Maps a running time to a place in a clip, and gathers and runs the events that a frame passes.
 * `collect` appends the due events of one clip, so several clips can share a `DueEvents`, and
 * `run` then calls the operations on the object's components in the order collected.
 */
#include "engine/animation/playhead.hpp"

#include <algorithm>

namespace nw {
namespace {

/// Whether the passage crosses `time`, or with a period any time that is whole periods from it.
bool crosses(Passage passage, float time, float period) {
    // Running backwards is the mirror image: 3 to 1 past an event at 2 becomes -3 to -1 past -2.
    if (passage.to < passage.from) return crosses({-passage.from, -passage.to, passage.first}, -time, period);
    // Moves `time` to its last repeat not after `to`. With a period of 2, an event at 0.5 and a
    // passage from 3.9 to 4.6, it becomes 4.5 and is crossed.
    if (period > 0) time += std::floor((passage.to - time) / period) * period;
    return time <= passage.to && (time > passage.from || (passage.first && time == passage.from));
}

bool is_due(float time, const Clip& clip, Wrap wrap, Passage passage) {
    switch (wrap) {
        case Wrap::Loop:
            // The end of a lap that was never played is not the start of this one.
            if (time == clip.length) passage.first = false;
            return crosses(passage, time, clip.length);
        // A full cycle is there and back, so each event is met twice. In a clip of length 2, an
        // event at 0.5 falls due at 0.5 and at 3.5.
        case Wrap::PingPong: return crosses(passage, time, 2 * clip.length) || crosses(passage, -time, 2 * clip.length);
        default: return crosses(passage, time, 0);
    }
}

void run_event(const Clip::Event& event, const Ref<Object>& object) {
    bool received = false;
    // Loops over a copy, because an operation may add or remove components. `alive` then skips
    // those that an earlier call destroyed.
    for (const auto& component : std::vector(object->components())) {
        const Operation* operation = component->type().find_operation(event.operation);
        if (!operation || !component->alive()) continue;
        received = true;
        component->guarded(event.operation,
                           [&] { operation->run(*component, operation->read_argument(event.argument, no_objects())); });
    }
    if (!received) event.argument.fail("no component has the operation " + event.operation);
}

}  // namespace

float time_in_clip(const Clip& clip, Wrap wrap, float time) {
    // Keeps a period of zero away from `repeat` and `ping_pong`.
    if (clip.length <= 0) return 0;
    switch (wrap) {
        case Wrap::Loop: return repeat(time, clip.length);
        case Wrap::PingPong: return ping_pong(time, clip.length);
        default: return std::clamp(time, 0.0F, clip.length);
    }
}

void DueEvents::collect(const Clip& clip, Wrap wrap, Passage passage) {
    const auto already = static_cast<std::ptrdiff_t>(events_.size());
    std::ranges::copy_if(clip.events, std::back_inserter(events_),
                         [&](const Clip::Event& event) { return is_due(event.time, clip, wrap, passage); });
    // Backwards, later events come first. Only this clip's share is turned round; what was
    // collected before keeps its order.
    if (passage.to < passage.from) std::reverse(events_.begin() + already, events_.end());
}

void DueEvents::run(Component& animated) const {
    for (const Clip::Event& event : events_) {
        // Asked again before each event, since the one before may have stopped the component.
        if (animated.running()) animated.guarded("clip event", [&] { run_event(event, &animated.object()); });
    }
}

}  // namespace nw
