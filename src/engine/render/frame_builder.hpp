#pragma once

#include "engine/render/frame.hpp"
#include "engine/render/light_picker.hpp"

namespace nw {

/// Gathers what the running cameras see of the world. It needs no window.
class FrameBuilder {
public:
    /// The result lasts until the next call.
    const Frame& build(const LightPlan& plan);

private:
    Frame frame_;
};

}  // namespace nw
