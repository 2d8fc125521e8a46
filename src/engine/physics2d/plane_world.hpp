#pragma once

#include <list>

#include <box2d/box2d.h>

#include "engine/core/system.hpp"
#include "engine/physics/body_pose.hpp"
#include "engine/physics/layer_matrix.hpp"
#include "engine/physics/touch_ledger.hpp"
#include "engine/physics2d/physics2d.hpp"

namespace nw {

/// Keeps Box2D's copy of the scene. Flat scenes are small, so it simply reads every component before a step or query.
class PlaneWorld final : public System, private b2ContactFilter {
public:
    PlaneWorld();

    /// Returns the collider's new serial.
    std::uint64_t add(Collider2D& collider);
    void remove(const Collider2D& collider);
    void forget(const Collider2D& collider);
    void add(Rigidbody2D& body);
    void remove(const Rigidbody2D& body);

    Ref<Collider2D> overlapping(const b2CircleShape& circle, LayerMask layers);
    void separate_layers(int a, int b);

private:
    struct Touches {
        using Collider = Collider2D;
        using Vector = Vec2;
        static void tell(Component& receiver, TouchPhase phase, bool trigger, Collider& other, Vec2 point, Vec2 normal);
    };

    struct Body {
        Rigidbody2D* component;
        b2Body* simulated;
        BodyPose pose{};
    };

    struct Piece {
        Collider2D* collider;
        b2Body* stand;  ///< Holds the fixture while the collider has no rigid body.
        b2Fixture* fixture = nullptr;
        Outline outline{};  ///< In the space of the fixture's body.
        int layer = 0;
        bool mobile = false;

        bool has_body() const { return fixture->GetBody() != stand; }
    };

    void fixed_step() override;
    void begin_frame() override { show_bodies(1); }
    void before_updates() override { show_bodies(game_time().step_fraction()); }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    void catch_up();
    void fit(Piece& piece);
    static void drop_fixture(Piece& piece);
    void show_bodies(float fraction);
    static void hand_to_box2d(const Body& body);
    static void take_from_box2d(Body& body);
    void note_touch(const Piece& a, const Piece& b);

    b2World box2d_;
    std::list<Body> bodies_;
    std::list<Piece> pieces_;
    std::uint64_t last_serial_ = 0;
    TouchLedger<Touches> ledger_;
    LayerMatrix layers_;
};

inline PlaneWorld& plane_world() { return system_of<PlaneWorld>(); }

}  // namespace nw
