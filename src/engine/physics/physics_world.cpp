/*
 * Mirrors the scene's colliders into Bullet and answers queries about them. A changed collider is
 * queued once by outdate, and catch_up places whatever is queued before a query or step reads the
 * world. Placing builds a new shape only if the old one is marked misshapen or the scale has
 * changed; otherwise it just moves the object. A fixed step then simulates the bodies, finds the
 * touches that placing has put in doubt and reports them.
 */
#include "engine/physics/physics_world.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/physics/physics.hpp"

namespace nw {
namespace {

/// A world scale that wavers by less, as it does while a parent turns, needs no new shape.
constexpr float kScaleTolerance = 1e-4F;

struct ColliderCollector final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* entry) override {
        const auto* object = static_cast<const btCollisionObject*>(entry->m_clientObject);
        // Simulated bodies share this broadphase, but their user pointer leads to a BodyProxy, so
        // they must be passed over before the cast.
        if (!btRigidBody::upcast(object)) found.push_back(static_cast<Collider*>(object->getUserPointer()));
        return true;
    }

    std::vector<Collider*> found;
};

/// One is a piece of the other: it lies below it in the scene tree, and does not move by itself.
bool belong_together(const Collider& a, const Collider& b) {
    const auto piece_of = [](const Collider& piece, const Collider& whole) {
        const bool independent = piece.proxy().character || piece.proxy().body != whole.proxy().body;
        return &piece.object() == &whole.object() || (!independent && piece.object().is_within(whole.object()));
    };
    return piece_of(a, b) || piece_of(b, a);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    bullet_.setGravity(to_bullet(-kUp * kGravity));
    bullet_.setForceUpdateAllAabbs(false);
}

std::uint64_t PhysicsWorld::add(Collider& collider) {
    collider.proxy().object.setUserPointer(&collider);
    // Bullet skips sleeping objects when it refreshes bounds in a step, so only place updates
    // them.
    collider.proxy().object.forceActivationState(ISLAND_SLEEPING);
    collider.proxy().misshapen = true;
    outdate(collider);
    // A collider that is switched off and on again gets another serial, by which the ledger knows
    // that its old touches are over.
    return ++last_serial_;
}

void PhysicsWorld::remove(Collider& collider) {
    withdraw(collider.proxy());
    if (world().changing_scene()) layers_ = {};
}

void PhysicsWorld::outdate(Collider& collider) {
    if (!std::exchange(collider.proxy().out_of_date, true)) outdated_.emplace_back(&collider);
}

void PhysicsWorld::forget(const Collider& collider) {
    // Nobody leaves a volume because the scene ends.
    if (!world().changing_scene()) ledger_.end_touches_of(collider);
}

void PhysicsWorld::withdraw(ColliderProxy& proxy) {
    if (proxy.in_world()) bullet_.removeCollisionObject(&proxy.object);
    if (proxy.body) disassemble(proxy.body->proxy());
}

void PhysicsWorld::reshape_below(const Object& object) {
    for (const Ref<Collider>& collider : object.get_all_in_children<Collider>()) collider->reshape();
}

void PhysicsWorld::catch_up() {
    while (!outdated_.empty()) {
        const Ref<Collider> collider = outdated_.back();
        outdated_.pop_back();
        if (!collider) continue;
        // Cleared before placing, so that a change made meanwhile queues the collider again.
        collider->proxy().out_of_date = false;
        if (collider->running()) collider->guarded("placing", [&] { place(*collider); });
    }
}

void PhysicsWorld::place(Collider& collider) {
    ColliderProxy& proxy = collider.proxy();
    const Object& object = collider.object();
    const Vec3 scale = object.world_scale();
    const Quat rotation = object.rotation();

    if (std::exchange(proxy.misshapen, false) || glm::distance(scale, proxy.scale) > kScaleTolerance) {
        // The old shape must leave Bullet before build replaces it, and so must the old body's
        // compound, which may contain it. The new body is taken apart below for the same reason:
        // it has to be assembled again with this piece.
        withdraw(proxy);
        proxy.scale = scale;
        proxy.body = object.get_in_parents<Rigidbody>();
        if (proxy.body && !proxy.body->running()) proxy.body = {};
        if (proxy.body) disassemble(proxy.body->proxy());
        proxy.mobile |= proxy.body || proxy.character;
        // Bullet's triangle meshes are meant for things that stand still, so a mesh that is a
        // trigger or part of a body becomes a convex hull.
        proxy.build(collider.shape(), collider.is_trigger() || proxy.body);
    }
    if (!std::exchange(proxy.disturbed, true)) disturbed_.emplace_back(&collider);
    // Without a shape it stays out of Bullet, but it is already queued as disturbed, so its
    // earlier touches still end.
    if (!proxy.shape) return;

    proxy.object.setWorldTransform(to_bullet(object.position() + rotation * proxy.centre, rotation));
    if (proxy.in_world()) return bullet_.updateSingleAabb(&proxy.object);
    // Solids pair only with the default group, which holds the simulated bodies, and triggers with
    // nothing. Bullet therefore never pairs two colliders; find_touches does that.
    const int blocked = collider.is_trigger() ? 0 : btBroadphaseProxy::DefaultFilter;
    bullet_.addCollisionObject(&proxy.object, btBroadphaseProxy::StaticFilter, blocked);
}

std::vector<Collider*> PhysicsWorld::colliders_in(Vec3 low, Vec3 high) {
    catch_up();
    ColliderCollector collector;
    broadphase_.aabbTest(to_bullet(low), to_bullet(high), collector);
    std::ranges::sort(collector.found, {}, &Collider::serial);
    return std::move(collector.found);
}

std::vector<Collider*> PhysicsWorld::obstacles_to(const Collider& mover, Vec3 low, Vec3 high) {
    std::vector<Collider*> near = colliders_in(low, high);
    std::erase_if(near, [&](const Collider* other) { return other->is_trigger() || !may_meet(mover, *other); });
    return near;
}

bool PhysicsWorld::may_meet(const Collider& a, const Collider& b) const {
    const ColliderProxy& proxy = a.proxy();
    if (proxy.body && proxy.body == b.proxy().body) return false;
    if (!layers_.meet(a.object().layer(), b.object().layer())) return false;
    if (std::ranges::any_of(proxy.ignored, [&](const Ref<Collider>& ignored) { return ignored == &b; })) return false;
    return !belong_together(a, b);
}

void PhysicsWorld::separate_layers(int a, int b) {
    layers_.separate(a, b);
    for (const auto& root : root_objects()) reshape_below(*root);
}

void PhysicsWorld::fixed_step() {
    // Assembling a body takes only colliders that are already in Bullet's world, so the queue has
    // to be emptied before simulating.
    catch_up();
    simulate();
    find_touches();
    ledger_.report();
}

}  // namespace nw
