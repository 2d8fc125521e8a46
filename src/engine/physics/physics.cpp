/*
 * Casts rays and switches off collisions for game code by way of the one PhysicsWorld. A ray
 * gathers the colliders whose bounds reach its box, drops unwanted layers and triggers, and leaves
 * the exact test to nearest_hit.
 */
#include "engine/physics/physics.hpp"

#include "engine/physics/contacts.hpp"
#include "engine/physics/physics_world.hpp"

namespace nw {
namespace {

constexpr float kLongestRay = 1000;

}  // namespace

std::optional<RayHit> raycast(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
    // With the default infinite length, a zero in the ray's direction would make the end point
    // NaN.
    length = std::min(length, kLongestRay);
    const Vec3 end = ray.at(length);
    std::vector<Collider*> near = physics_world().colliders_in(glm::min(ray.origin, end), glm::max(ray.origin, end));
    std::erase_if(near, [&](const Collider* collider) {
        return !layers.has(collider->object().layer()) || (triggers == Triggers::Ignore && collider->is_trigger());
    });
    return nearest_hit(near, ray, length);
}

void ignore_collisions(Collider& a, Collider& b) {
    const auto ignore = [](Collider& own, Collider& other) {
        std::erase_if(own.proxy().ignored, [&](const Ref<Collider>& known) { return !known || known == &other; });
        own.proxy().ignored.emplace_back(&other);
        own.reshape();  // Drops the contacts that Bullet remembers.
    };
    // Entered on both sides, because may_meet searches only the list of its first argument.
    ignore(a, b);
    ignore(b, a);
}

void ignore_layer_collisions(int layer_a, int layer_b) { physics_world().separate_layers(layer_a, layer_b); }

}  // namespace nw
