#pragma once

#include "engine/core/ref.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/light_picker.hpp"

namespace nw {

class Camera;

/// Gathers what the running cameras see of the world. It needs no window.
class FrameBuilder {
public:
    /// The first frame of each scene and quality comes with a rehearsal. The result lasts until the next call.
    const Frame& build();

private:
    Frame frame_;
    Ref<Camera> rehearsed_for_;  ///< A scene's cameras go with it, which tells when another has come.
    LightPlan light_plan_;
};

}  // namespace nw
