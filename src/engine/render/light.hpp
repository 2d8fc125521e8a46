#pragma once

#include "engine/core/component.hpp"

namespace nw {

struct LightBeam;

/// A real-time light. Spot and directional lights shine along the object's forward axis.
class Light : public Component {
public:
    enum class Kind { Point, Spot, Directional };

    Kind kind = Kind::Point;
    Color color = kWhite;
    float intensity = 1;
    float range = 10;
    float spot_angle = 90;   ///< Across the whole cone.
    float inner_angle = 50;  ///< Across its bright core.
    bool shadows = false;    ///< Of the spot lights that ask for them, the one nearest the camera gets shadows.
    bool baked = false;      ///< It is in the baked light already, so it shines only on meshes that have none.

    static void describe(Schema<Light>& schema);

    bool wants_shadows() const { return shadows && kind == Kind::Spot; }
    /// As the shaders take it. `eye` places a directional light.
    LightBeam beam(Vec3 eye) const;

private:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace nw
