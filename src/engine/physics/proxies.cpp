/*
 * Builds the Bullet shape for a collider's form: a mesh or hull if there are triangles, a sphere
 * or capsule if there is a radius, and otherwise a box. PhysicsWorld::place takes the object out
 * of Bullet's world before it calls build.
 */
#include "engine/physics/proxies.hpp"

namespace nw {
namespace {

/// Bullet rounds a convex shape's edges by its margin, whose default of 4 cm can be felt on a door frame.
constexpr float kMargin = 0.002F;
constexpr float kLeastHalfSize = 2 * kMargin;

std::shared_ptr<btCollisionShape> make_box(Vec3 half_size) {
    if (half_size == Vec3(0)) return nullptr;
    // A flat box is thickened to leave room for the margin: half sizes of (1, 0, 1) become (1,
    // 0.004, 1).
    auto box = std::make_shared<btBoxShape>(to_bullet(glm::max(half_size, kLeastHalfSize)));
    box->setMargin(kMargin);
    return box;
}

std::shared_ptr<btCollisionShape> make_round(const ColliderShape& form) {
    // Bullet measures a capsule without its caps: a half height of 1 and a radius of 0.3 leave a
    // shaft of 1.4.
    const float shaft = 2 * (form.half_size.y - form.radius);
    if (shaft <= 0) return std::make_shared<btSphereShape>(form.radius);
    return std::make_shared<btCapsuleShape>(form.radius, shaft);
}

std::shared_ptr<btCollisionShape> make_hull(const std::vector<Vec3>& points) {
    auto hull = std::make_shared<btConvexHullShape>(&points.front().x, static_cast<int>(points.size()), sizeof(Vec3));
    hull->optimizeConvexHull();
    hull->setMargin(kMargin);
    return hull;
}

}  // namespace

void ColliderProxy::build(const ColliderShape& form, bool convex) {
    centre = form.centre;
    if (form.triangles.empty()) {
        shape = form.radius > 0 ? make_round(form) : make_box(form.half_size);
    } else if (convex) {
        shape = make_hull(form.triangles);
    } else {
        // The mesh shape only points to these triangles, so the proxy has to keep them.
        triangles = std::make_unique<btTriangleMesh>();
        const std::vector<Vec3>& corners = form.triangles;
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            triangles->addTriangle(to_bullet(corners[i]), to_bullet(corners[i + 1]), to_bullet(corners[i + 2]));
        }
        shape = std::make_shared<btBvhTriangleMeshShape>(triangles.get(), true);
    }
    object.setCollisionShape(shape.get());
}

}  // namespace nw
