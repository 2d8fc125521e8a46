#pragma once

#include "engine/core/component.hpp"

/// Each of these works on the whole picture while it is enabled on the object of a running camera.
namespace nw {

/// Makes bright things glow.
class BloomEffect : public Component {
public:
    float intensity = 0.6F;
    float threshold = 0.7F;  ///< The brightness at which the glow sets in; white is 1.

    static void describe(Schema<BloomEffect>& schema);
};

/// Tears the picture, as a broken video camera does.
class GlitchEffect : public Component {
public:
    float intensity = 1;

    static void describe(Schema<GlitchEffect>& schema);
};

/// Lets earlier pictures linger.
class MotionBlur : public Component {
public:
    float amount = 0.7F;  ///< From 0 to below 1.

    static void describe(Schema<MotionBlur>& schema);
};

}  // namespace nw
