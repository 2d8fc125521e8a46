/*
 * Passes the free 2D physics functions on to the plane world.
 */
#include "engine/physics2d/physics2d.hpp"

#include "engine/physics2d/plane_world.hpp"

namespace nw {

Ref<Collider2D> overlap_circle(Vec2 centre, float radius, LayerMask layers) {
    b2CircleShape circle;
    // In world coordinates, since the query tests the circle under an identity transform.
    circle.m_p = {centre.x, centre.y};
    circle.m_radius = radius;
    return plane_world().overlapping(circle, layers);
}

void ignore_layer_collisions_2d(int layer_a, int layer_b) { plane_world().separate_layers(layer_a, layer_b); }

}  // namespace nw
