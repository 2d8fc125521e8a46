#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/body_pose.hpp"
#include "engine/physics/bullet_math.hpp"
#include "engine/physics/collider.hpp"

/// Bullet's side of the components. Only the sources of this folder include this.
namespace nw {

struct ColliderProxy {
    std::unique_ptr<btTriangleMesh> triangles;
    std::shared_ptr<btCollisionShape> shape;  ///< Null when there is nothing to touch, as at a scale of zero.
    btCollisionObject object;
    Vec3 centre{0};
    Vec3 scale{0};  ///< The world scale that the shape was built for.
    Ref<Rigidbody> body;
    std::vector<Ref<Collider>> ignored;

    bool character = false;
    bool mobile = false;
    bool misshapen = true;
    bool out_of_date = false;  ///< Queued to be placed anew.
    bool disturbed = false;    ///< Queued to have its touches looked at.

    void build(const ColliderShape& form, bool convex);
    bool in_world() const { return object.getBroadphaseHandle() != nullptr; }
    const btTransform& transform() const { return object.getWorldTransform(); }
};

struct BodyProxy {
    /// A solid collider of the body, whose shape is kept for as long as the compound uses it.
    struct Piece {
        Ref<Collider> collider;
        std::shared_ptr<btCollisionShape> shape;
    };

    std::vector<Piece> pieces;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;  ///< Null while the body is not simulated.
    Vec3 centre_of_mass{0};              ///< Along the object's axes.
    float thickness = 0;                 ///< Half of its least extent.
    Vec3 force{0};
    std::optional<Vec3> goal;
    BodyPose pose;
};

}  // namespace nw
