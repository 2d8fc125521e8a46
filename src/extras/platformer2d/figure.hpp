#pragma once

#include "engine/core/component.hpp"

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
    /// Moves, and then faces left if that took it left, and right otherwise.
    void step_and_face(Vec3 offset, Space space);

    static bool touches_ground(const Object& feet, float radius);
    static void let_enemies_overlap();
};

}  // namespace nw
