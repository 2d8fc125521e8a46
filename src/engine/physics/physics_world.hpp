#pragma once

#include <vector>

#include "engine/core/system.hpp"
#include "engine/physics/layer_matrix.hpp"
#include "engine/physics/proxies.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/touch_ledger.hpp"

namespace nw {

/// Keeps Bullet's copy of the scene. Colliders announce their changes, so those that stand still cost nothing, and
/// Bullet is stepped only while there is a body to simulate.
class PhysicsWorld final : public System {
public:
    PhysicsWorld();

    /// Returns the collider's new serial.
    std::uint64_t add(Collider& collider);
    void remove(Collider& collider);
    /// It has moved or changed: it is looked at again before the next query or step.
    void outdate(Collider& collider);
    void forget(const Collider& collider);

    void add(Rigidbody& body);
    void remove(Rigidbody& body);

    /// The colliders whose bounds reach into the box, oldest first.
    std::vector<Collider*> colliders_in(Vec3 low, Vec3 high);
    /// Those of them that would stop `mover`.
    std::vector<Collider*> obstacles_to(const Collider& mover, Vec3 low, Vec3 high);
    /// False when their layers, or the two themselves, ignore each other, or when they belong together.
    bool may_meet(const Collider& a, const Collider& b) const;
    void separate_layers(int a, int b);

private:
    struct Touches {
        using Collider = nw::Collider;
        using Vector = Vec3;
        static void tell(Component& receiver, TouchPhase phase, bool trigger, Collider& other, Vec3 point, Vec3 normal);
    };

    /// Applies `may_meet` to simulated bodies.
    class Dispatcher final : public btCollisionDispatcher {
    public:
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    void fixed_step() override;
    void begin_frame() override;
    void before_updates() override;

    void catch_up();
    void place(Collider& collider);
    void withdraw(ColliderProxy& proxy);
    void reshape_below(const Object& object);

    void show_bodies(float fraction);
    void simulate();
    void assemble(Rigidbody& body);
    void disassemble(BodyProxy& proxy);

    void find_touches();
    void find_touches_of(Collider& collider);
    bool reported(const Collider& a, const Collider& b) const;

    btDefaultCollisionConfiguration configuration_;
    Dispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld bullet_{&dispatcher_, &broadphase_, &solver_, &configuration_};

    std::vector<Ref<Collider>> outdated_;
    std::vector<Ref<Collider>> disturbed_;
    std::vector<Rigidbody*> bodies_;
    std::uint64_t last_serial_ = 0;
    TouchLedger<Touches> ledger_;
    LayerMatrix layers_;
};

inline PhysicsWorld& physics_world() { return system_of<PhysicsWorld>(); }

}  // namespace nw
