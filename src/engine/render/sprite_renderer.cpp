/*
 * Draws a sprite as one quad, whose corners also give the bounds, so that culling and drawing
 * agree.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/core/schema.hpp"
#include "engine/render/draw_list.hpp"

namespace nw {

void SpriteRenderer::describe(Schema<SpriteRenderer>& schema) {
    schema.inherit<Renderer>();
    schema.add(MEMBERS(sprite, color, pixels_per_unit, size, pivot, flip_x));
}

std::array<Vec3, 4> SpriteRenderer::corners() const {
    // A picture of 200 by 100 pixels at 100 pixels per unit is 2 by 1.
    Vec2 extent = size == Vec2(0) && sprite ? sprite->size() / pixels_per_unit : size;
    // A negative width mirrors the quad about the object: with a width of 2 and a pivot of 0.25 it
    // runs from 0.5 to -1.5 instead of from -0.5 to 1.5.
    if (flip_x) extent.x = -extent.x;
    return quad_corners(object().to_world(), {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y});
}

Aabb SpriteRenderer::bounds() const {
    Aabb box;
    for (const Vec3 corner : corners()) box.add(corner);
    return box;
}

void SpriteRenderer::draw(DrawList& list) { list.add_quad(*shared_material(), sprite.get(), corners(), color); }

}  // namespace nw
