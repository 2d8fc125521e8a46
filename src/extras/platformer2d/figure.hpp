#pragma once

#include "engine/core/component.hpp"
#include "engine/core/layers.hpp"

namespace nw {

/// The base of the platformer's hero and enemies, who face left by a negative x scale.
class Figure2D : public Component {
public:
    bool facingRight = true;

    static void describe(Schema<Figure2D>& schema);

    void Flip();

protected:
    /// 1 to the right, -1 to the left.
    float facing() const { return facingRight ? 1 : -1; }
    /// Notes its x in `x_before`, moves, and then faces left if that took it left, and right otherwise.
    void step_and_face(Vec3 offset, Space space, float& x_before);

    static LayerMask ground_layer();
    static bool touches_ground(const Object& feet, float radius, LayerMask ground);
    static void let_enemies_overlap();
};

}  // namespace nw
