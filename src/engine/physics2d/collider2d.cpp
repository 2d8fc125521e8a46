/*
 * Ties colliders to the plane world: enabling one enters it there and keeps the serial it gets,
 * disabling takes it out, and destruction ends its touches. The shapes themselves only answer with
 * an outline.
 */
#include "engine/physics2d/collider2d.hpp"

#include "engine/core/schema.hpp"
#include "engine/physics2d/plane_world.hpp"

namespace nw {

void Collider2D::describe(Schema<Collider2D>& schema) {
    schema.add(MEMBERS(offset, friction));
    schema.add_as("trigger", &Collider2D::trigger_);
}

Ref<Rigidbody2D> Collider2D::body() const { return object().get_in_parents<Rigidbody2D>(); }

void Collider2D::on_enable() { serial_ = plane_world().add(*this); }

void Collider2D::on_disable() {
    serial_ = 0;
    plane_world().remove(*this);
}

void Collider2D::on_destroy() { plane_world().forget(*this); }

void BoxCollider2D::describe(Schema<BoxCollider2D>& schema) {
    schema.inherit<Collider2D>();
    schema.add(MEMBERS(size));
}

Outline BoxCollider2D::outline() const {
    const Vec2 half = size / 2.0F;
    // Counterclockwise from the bottom left: a size of {2, 1} gives (-1, -0.5), (1, -0.5), (1,
    // 0.5), (-1, 0.5). `offset` is left out here, as the plane world adds it.
    return {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

void CircleCollider2D::describe(Schema<CircleCollider2D>& schema) {
    schema.inherit<Collider2D>();
    schema.add(MEMBERS(radius));
}

// The positive radius is what marks a circle; with a radius of 0 the lone point has no area and
// gets no fixture.
Outline CircleCollider2D::outline() const { return {{Vec2(0)}, radius}; }

void PolygonCollider2D::describe(Schema<PolygonCollider2D>& schema) {
    schema.inherit<Collider2D>();
    schema.add(MEMBERS(points));
}

Outline PolygonCollider2D::outline() const { return {points}; }

}  // namespace nw
