/*
 * Finds out which colliders touch after a step and notes them in the ledger, which turns them into
 * handler calls. Only colliders that were placed anew are looked at. Their old touches are doubted
 * first, and those not found again end; touches between two undisturbed colliders simply last.
 */
#include "engine/physics/contacts.hpp"
#include "engine/physics/physics_world.hpp"

namespace nw {
namespace {

/// Solids never quite meet: this close they count as touching.
constexpr float kTouchingGap = 0.02F;

bool collides(const Collider& collider) { return collider.proxy().body || collider.proxy().character; }

// Solid, unmoving and untagged colliders are of no interest to triggers, so a trigger resting on
// the ground reports nothing.
bool is_scenery(const Collider& collider) {
    return !collider.is_trigger() && !collider.proxy().mobile && collider.has_tag("Untagged");
}

}  // namespace

void PhysicsWorld::Touches::tell(Component& receiver, TouchPhase phase, bool trigger, Collider& other, Vec3 point,
                                 Vec3 normal) {
    const Collision collision{other, point, normal};
    switch (phase) {
        case TouchPhase::Enter:
            return trigger ? receiver.on_trigger_enter(other) : receiver.on_collision_enter(collision);
        case TouchPhase::Stay: return trigger ? receiver.on_trigger_stay(other) : receiver.on_collision_stay(collision);
        case TouchPhase::Exit: return trigger ? receiver.on_trigger_exit(other) : receiver.on_collision_exit(collision);
    }
}

void PhysicsWorld::find_touches() {
    catch_up();
    // This has to come before the loop, which clears the flags it reads.
    ledger_.doubt([](const Collider& a, const Collider& b) { return a.proxy().disturbed || b.proxy().disturbed; });
    for (const Ref<Collider>& collider : std::exchange(disturbed_, {})) {
        if (!collider) continue;
        collider->proxy().disturbed = false;
        if (collider->proxy().in_world()) find_touches_of(*collider);
    }
}

void PhysicsWorld::find_touches_of(Collider& collider) {
    const btBroadphaseProxy& bounds = *collider.proxy().object.getBroadphaseHandle();
    for (Collider* other :
         colliders_in(from_bullet(bounds.m_aabbMin) - kTouchingGap, from_bullet(bounds.m_aabbMax) + kTouchingGap)) {
        // When both of a pair are disturbed, the first leaves it to the second, which then finds
        // the first's flag cleared. The pair is thus tested once. The collider also finds itself
        // here, and may_meet turns that down.
        const bool has_its_own_turn = other->proxy().disturbed;
        if (has_its_own_turn || !reported(collider, *other)) continue;

        const auto [convex, rest] =
            collider.proxy().shape->isConvex() ? std::pair(&collider, other) : std::pair(other, &collider);
        // Triggers must really overlap, while solids count from a small gap, since the simulation
        // keeps them apart.
        const float reach = collider.is_trigger() || other->is_trigger() ? 0 : kTouchingGap;
        const auto contact = deepest_contact(static_cast<const btConvexShape&>(*convex->proxy().shape),
                                             convex->proxy().transform(), rest->proxy(), reach, Depth::Rough);
        if (contact) ledger_.note(*convex, *rest, contact->point, contact->normal);
    }
}

/// In every such pair one shape is convex: a trigger's, a body's or a character's.
bool PhysicsWorld::reported(const Collider& a, const Collider& b) const {
    // Being mobile outlasts the body that caused it, so a pair of solids must also have a body or
    // character at present.
    if (!a.proxy().mobile && !b.proxy().mobile) return false;
    const bool of_interest =
        a.is_trigger() || b.is_trigger() ? !is_scenery(a) && !is_scenery(b) : collides(a) || collides(b);
    return of_interest && may_meet(a, b);
}

}  // namespace nw
