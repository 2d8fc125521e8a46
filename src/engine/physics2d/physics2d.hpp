#pragma once

#include "engine/core/layers.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace nw {

/// A collider on those layers that the circle overlaps, triggers included; unset when there is none.
Ref<Collider2D> overlap_circle(Vec2 centre, float radius, LayerMask layers = {});

/// Things on the two layers no longer block each other or set off each other's handlers, in any scene.
void ignore_layer_collisions_2d(int layer_a, int layer_b);

}  // namespace nw
