/*
 * Keeps the turning, stepping and ground sensing that the hero and the roaming enemies share.
 * `Flip` changes the flag and the sign of the x scale together, so picture and flag stay in step.
 */
#include "extras/platformer2d/figure.hpp"

#include "engine/core/schema.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "extras/platformer2d/vocabulary.hpp"

namespace nw {

void Figure2D::describe(Schema<Figure2D>& schema) { schema.add(MEMBERS(facingRight, Flip)); }

void Figure2D::Flip() {
    facingRight = !facingRight;
    object().set_local_scale(object().local_scale() * Vec3(-1, 1, 1));
}

void Figure2D::step_and_face(Vec3 offset, Space space, float& x_before) {
    x_before = object().position().x;
    object().translate(offset, space);
    // Judged by the x reached: from 2 to 1.9 a right-facing figure flips, while a purely vertical
    // step counts as rightward.
    if (facingRight != (object().position().x >= x_before)) Flip();
}

LayerMask Figure2D::ground_layer() { return LayerMask::only(layer_named(EnemyAWConst::GROUND)); }

bool Figure2D::touches_ground(const Object& feet, float radius, LayerMask ground) {
    return static_cast<bool>(overlap_circle(feet.position(), radius, ground));
}

void Figure2D::let_enemies_overlap() {
    const int enemies = layer_named(EnemyAWConst::ENEMY);
    ignore_layer_collisions_2d(enemies, enemies);
}

}  // namespace nw
