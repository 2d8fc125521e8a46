#include "engine/animation/animated.hpp"

#include "engine/animation/rig.hpp"
#include "engine/core/schema.hpp"
#include "engine/core/system.hpp"

namespace nw {

/// Goes through only those that are playing: a level's idle doors cost nothing.
class AnimationSystem final : public System {
public:
    void add(Animated& animated) { awake_.emplace_back(&animated); }

private:
    void animate() override {
        // By index, for a clip that shows an object may wake another, which then takes its turn in this frame too.
        for (std::size_t i = 0; i < awake_.size(); ++i) {
            Animated* animated = awake_[i].get();
            if (animated && !take_turn(*animated)) {
                animated->awake_ = false;
                awake_[i] = {};
            }
        }
        std::erase_if(awake_, [](const Ref<Animated>& animated) { return !animated; });
    }

    static bool take_turn(Animated& animated) {
        bool goes_on = false;
        const float delta = animated.unscaled_time ? unscaled_delta_time() : delta_time();
        if (animated.running()) animated.guarded("animating", [&] { goes_on = animated.advance(delta); });
        return goes_on;
    }

    std::vector<Ref<Animated>> awake_;
};

Animated::Animated() = default;
Animated::~Animated() = default;

void Animated::describe(Schema<Animated>& schema) { schema.add(MEMBERS(unscaled_time)); }

void Animated::wake() {
    if (!std::exchange(awake_, true)) system_of<AnimationSystem>().add(*this);
}

Rig& Animated::rig(const Asset<ClipSet>& clips) {
    if (!rig_ || rigged_clips_ != clips) {
        rig_ = std::make_unique<Rig>(object(), *clips);
        rigged_clips_ = clips;
    }
    return *rig_;
}

}  // namespace nw
