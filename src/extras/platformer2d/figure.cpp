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

void Figure2D::step_and_face(Vec3 offset, Space space) {
    const float horizontalPositionOld = object().position().x;
    object().translate(offset, space);
    if (facingRight != (object().position().x >= horizontalPositionOld)) Flip();
}

bool Figure2D::touches_ground(const Object& feet, float radius) {
    const LayerMask whatIsGround = LayerMask::only(layer_named(EnemyAWConst::GROUND));
    return static_cast<bool>(overlap_circle(feet.position(), radius, whatIsGround));
}

void Figure2D::let_enemies_overlap() {
    const int enemies = layer_named(EnemyAWConst::ENEMY);
    ignore_layer_collisions_2d(enemies, enemies);
}

}  // namespace nw
