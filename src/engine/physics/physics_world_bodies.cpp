/*
 * Simulates bodies by giving each a Bullet rigid body, whose compound gathers the shapes of its
 * solid colliders. In a fixed step, simulate assembles what is missing, copies the components'
 * values into Bullet, steps once, holds back bodies that went through something and reads the
 * results back. Position and velocity live in the components between steps, so disassemble can
 * drop a Bullet body whenever a collider changes.
 */
#include <algorithm>

#include "engine/physics/character_controller.hpp"
#include "engine/physics/contacts.hpp"
#include "engine/physics/physics_world.hpp"

namespace nw {
namespace {

// Bullet takes a mass of zero to mean an immovable body, so smaller masses are raised to this.
constexpr float kLeastMass = 1e-4F;

std::vector<const Collider*> colliders_of(const btCollisionObject& object) {
    if (!btRigidBody::upcast(&object)) return {static_cast<const Collider*>(object.getUserPointer())};
    std::vector<const Collider*> colliders;
    for (const BodyProxy::Piece& piece : static_cast<const BodyProxy*>(object.getUserPointer())->pieces) {
        colliders.push_back(piece.collider.get());
    }
    return colliders;
}

/// Whether a simulated body stands in for this collider, which then serves only queries and events.
bool is_simulated(const btCollisionObject& object) {
    if (btRigidBody::upcast(&object)) return false;
    const Ref<Rigidbody>& body = static_cast<const Collider*>(object.getUserPointer())->proxy().body;
    return body && body->proxy().rigid;
}

void build_compound(BodyProxy& proxy, const Object& object) {
    const btTransform to_own = to_bullet(object.position(), object.rotation()).inverse();
    btVector3 centre(0, 0, 0);
    for (const BodyProxy::Piece& piece : proxy.pieces) {
        // The centre of mass is the plain mean of the pieces' centres, whatever their size: pieces
        // at x = 0 and x = 3 give 1.5. Without pieces the loop does not run and the centre stays
        // at the object's position.
        centre += to_own * piece.collider->proxy().transform().getOrigin() / static_cast<float>(proxy.pieces.size());
    }
    proxy.centre_of_mass = from_bullet(centre);
    proxy.compound = std::make_unique<btCompoundShape>();
    for (const BodyProxy::Piece& piece : proxy.pieces) {
        btTransform placement = to_own * piece.collider->proxy().transform();
        // Bullet treats a body's origin as its centre of mass, so the pieces are shifted to bring
        // the mean centre there.
        placement.getOrigin() -= centre;
        proxy.compound->addChildShape(placement, piece.shape.get());
    }
    btVector3 low;
    btVector3 high;
    proxy.compound->getAabb(btTransform::getIdentity(), low, high);
    // Bounds of 2 by 0.4 by 1 give a thickness of 0.2.
    proxy.thickness = (high - low)[(high - low).minAxis()] / 2;
}

/// Halts a body whose centre has passed into something in this step. Bullet sweeps no compound shapes.
void undo_tunnelling(const Rigidbody& body) {
    BodyProxy& proxy = body.proxy();
    const Vec3 from = body.object().position() + body.object().rotation() * proxy.centre_of_mass;
    const Vec3 to = from_bullet(proxy.rigid->getCenterOfMassPosition());
    // Shorter moves are left to Bullet's own contacts: at a thickness of 0.2, a step of 0.15 is
    // ignored and one of 0.5 is checked.
    if (proxy.pieces.empty() || glm::distance(from, to) < proxy.thickness) return;

    // The first piece speaks for the whole body when layers and ignored colliders are looked up.
    const auto obstacles =
        physics_world().obstacles_to(*proxy.pieces.front().collider, glm::min(from, to), glm::max(from, to));
    const auto hit = nearest_hit(obstacles, {from, normalized(to - from)}, glm::distance(from, to));
    if (!hit) return;
    proxy.rigid->getWorldTransform().setOrigin(to_bullet(hit->point + hit->normal * proxy.thickness));
    const Vec3 velocity = from_bullet(proxy.rigid->getLinearVelocity());
    // Only the part along the normal is taken away, so the body can slide on: (3, -10, 0) on a
    // floor facing up becomes (3, 0, 0).
    proxy.rigid->setLinearVelocity(to_bullet(velocity - hit->normal * glm::dot(velocity, hit->normal)));
}

void hand_to_bullet(Rigidbody& body) {
    BodyProxy& proxy = body.proxy();
    btRigidBody& rigid = *proxy.rigid;
    const Object& object = body.object();
    const float mass = std::max(body.mass, kLeastMass);
    btVector3 inertia(mass, mass, mass);
    if (!proxy.pieces.empty()) proxy.compound->calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    rigid.setAngularFactor(body.freeze_rotation ? 0 : 1);
    rigid.setGravity(to_bullet(body.use_gravity ? -kUp * kGravity : Vec3(0)));
    rigid.setCenterOfMassTransform(
        to_bullet(object.position() + object.rotation() * proxy.centre_of_mass, object.rotation()));

    // Dividing keeps strong drag from reversing the motion: where drag times the step is 0.25, a
    // speed of 10 becomes 8.
    Vec3 velocity = body.velocity / (1 + body.drag * kFixedStep);
    // Adds the speed that covers the way to the goal in exactly one step, so that obstacles can
    // still stop the body.
    if (proxy.goal) velocity += (*proxy.goal - object.position()) / kFixedStep;
    rigid.setLinearVelocity(to_bullet(velocity));
    const Vec3 spin = body.freeze_rotation ? Vec3(0) : body.angular_velocity / (1 + body.angular_drag * kFixedStep);
    rigid.setAngularVelocity(to_bullet(spin));
    rigid.applyCentralForce(to_bullet(std::exchange(proxy.force, Vec3(0))));
}

void take_from_bullet(Rigidbody& body) {
    BodyProxy& proxy = body.proxy();
    const btRigidBody& rigid = *proxy.rigid;
    const Vec3 velocity = from_bullet(rigid.getLinearVelocity());
    // A move leaves no momentum along the ground.
    body.velocity = proxy.goal ? Vec3(body.velocity.x, velocity.y, body.velocity.z) : velocity;
    proxy.goal.reset();
    body.angular_velocity = from_bullet(rigid.getAngularVelocity());
    const Quat rotation = from_bullet(rigid.getOrientation());
    const Vec3 centre = from_bullet(rigid.getCenterOfMassPosition());
    // Takes back the shift to the centre of mass, since the object's position is not the body's
    // centre.
    proxy.pose.step_to(body.object(), centre - rotation * proxy.centre_of_mass, rotation);
}

}  // namespace

// A body's colliders are in Bullet twice, as objects of their own and inside the compound. The
// single ones are refused here, or the body would collide with itself and be pushed twice. For two
// compounds, one pair of pieces that may meet is enough.
bool PhysicsWorld::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (is_simulated(*a) || is_simulated(*b)) return false;
    for (const Collider* of_a : colliders_of(*a)) {
        for (const Collider* of_b : colliders_of(*b)) {
            if (physics_world().may_meet(*of_a, *of_b)) return true;
        }
    }
    return false;
}

void PhysicsWorld::add(Rigidbody& body) {
    bodies_.push_back(&body);
    // Makes the colliders below look for their body anew when they are next placed.
    reshape_below(body.object());
}

void PhysicsWorld::remove(Rigidbody& body) {
    disassemble(body.proxy());
    std::erase(bodies_, &body);
    reshape_below(body.object());
}

void PhysicsWorld::assemble(Rigidbody& body) {
    BodyProxy& proxy = body.proxy();
    for (const Ref<Collider>& collider : body.object().get_all_in_children<Collider>()) {
        const ColliderProxy& piece = collider->proxy();
        // Leaves out triggers, colliders without a shape and those that belong to another body
        // further down.
        if (piece.in_world() && piece.body == &body && !collider->is_trigger()) {
            proxy.pieces.push_back({collider, piece.shape});
        }
    }
    build_compound(proxy, body.object());
    proxy.rigid = std::make_unique<btRigidBody>(1.0F, nullptr, proxy.compound.get());
    proxy.rigid->setUserPointer(&proxy);
    // A body that Bullet put to sleep would no longer respond to the gravity and velocity handed
    // over in each step.
    proxy.rigid->setActivationState(DISABLE_DEACTIVATION);
    bullet_.addRigidBody(proxy.rigid.get());
}

void PhysicsWorld::disassemble(BodyProxy& proxy) {
    if (!proxy.rigid) return;
    // The order matters: Bullet's world lets go of the body first, then the body goes before the
    // compound it points to, and the compound before the pieces that keep its shapes alive.
    bullet_.removeRigidBody(proxy.rigid.get());
    proxy.rigid.reset();
    proxy.compound.reset();
    proxy.pieces.clear();
}

void PhysicsWorld::simulate() {
    std::vector<Rigidbody*> simulated;
    for (Rigidbody* body : bodies_) {
        BodyProxy& proxy = body->proxy();
        if (body->kinematic || body->sibling<CharacterController>()) {
            disassemble(proxy);
            // Turns the gathered force into the impulse it gives over one step. Beside a character
            // this changes the velocity; for a kinematic body add_force discards it.
            body->add_force(std::exchange(proxy.force, Vec3(0)) * kFixedStep, ForceMode::Impulse);
            continue;
        }
        if (!proxy.rigid) assemble(*body);
        hand_to_bullet(*body);
        simulated.push_back(body);
    }
    if (simulated.empty()) return;
    // With zero substeps Bullet advances by exactly this time in one go, instead of saving up time
    // by its own clock.
    bullet_.stepSimulation(kFixedStep, 0);
    // All bodies are checked before any is read back, because the check takes the object's
    // position as the place where the step began.
    for (const Rigidbody* body : simulated) undo_tunnelling(*body);
    for (Rigidbody* body : simulated) take_from_bullet(*body);
}

void PhysicsWorld::begin_frame() { show_bodies(1); }

void PhysicsWorld::before_updates() { show_bodies(game_time().step_fraction()); }

void PhysicsWorld::show_bodies(float fraction) {
    for (Rigidbody* body : bodies_) {
        if (body->interpolate && body->proxy().rigid) body->proxy().pose.show(body->object(), fraction);
    }
}

}  // namespace nw
