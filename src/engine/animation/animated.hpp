#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/resources.hpp"

namespace nw {

class Rig;
struct ClipSet;

/// What `Animation` and `Animator` share: a turn in each frame between the updates and the late updates.
class Animated : public Component {
public:
    bool unscaled_time = false;  ///< Goes on while the game is paused.

    Animated();
    ~Animated() override;
    static void describe(Schema<Animated>& schema);

protected:
    /// Asks for `advance` in every frame, until that returns false or the component stops running.
    void wake();
    /// The objects and fields that the clips move. Their values at the first call are the rest pose.
    Rig& rig(const Asset<ClipSet>& clips);

private:
    friend class AnimationSystem;

    virtual bool advance(float delta) = 0;

    bool awake_ = false;
    Asset<ClipSet> rigged_clips_;
    std::unique_ptr<Rig> rig_;
};

}  // namespace nw
