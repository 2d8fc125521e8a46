/*
 * Measures how a convex shape touches a collider, and finds the nearest hit of a ray among
 * several. deepest_contact compares convex colliders directly, but walks through the nearby
 * triangles of a mesh and keeps the deepest result. For rays, boxes are solved here by arithmetic
 * and other shapes are left to Bullet.
 */
#include "engine/physics/contacts.hpp"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace nw {
namespace {

Contact convex_contact(const btConvexShape& a, const btTransform& at_a, const btConvexShape& b, const btTransform& at_b,
                       Depth depth) {
    // Points from b towards a. It starts the solver's search and also serves as the normal when no
    // better one is found.
    const btVector3 guess = at_a.getOrigin() - at_b.getOrigin();
    const float margins = a.getMargin() + b.getMargin();
    btGjkEpaSolver2::sResults found;
    // This measures between the shapes' cores, such as a capsule's axis, which seldom meet.
    if (btGjkEpaSolver2::Distance(&a, at_a, &b, at_b, guess, found)) {
        const Vec3 normal = normalized(from_bullet(found.witnesses[0] - found.witnesses[1]));
        // The margins surround the cores, so they are set against the distance: margins of 0.3 in
        // all with cores 0.25 apart give a depth of 0.05, and cores 0.4 apart give -0.1, a gap.
        return {from_bullet(found.witnesses[1]), normal, margins - found.distance};
    }
    // The cores themselves meet, so only the slower search can tell the true depth. It counts the
    // margins in, so none are added here.
    if (depth == Depth::Exact && btGjkEpaSolver2::Penetration(&a, at_a, &b, at_b, guess, found)) {
        const Vec3 way_out = from_bullet(found.witnesses[1] - found.witnesses[0]);
        return {from_bullet(found.witnesses[1]), normalized(way_out), glm::length(way_out)};
    }
    // For rough callers, or when the search fails, the margins stand for the depth. Once the cores
    // touch, the overlap is at least that much.
    return {from_bullet(at_a.getOrigin()), normalized(from_bullet(guess)), margins};
}

/// Goes through the triangles of a mesh that lie near a convex shape.
class DeepestTriangle final : public btTriangleCallback {
public:
    DeepestTriangle(const btConvexShape& shape, const btTransform& placement, const btTransform& mesh_placement,
                    Depth depth)
        : shape_(shape), placement_(placement), mesh_placement_(mesh_placement), depth_(depth) {}

    void processTriangle(btVector3* corners, int /*piece*/, int /*index*/) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // With Bullet's default margin the surface would stand out from the triangles.
        triangle.setMargin(0);
        const Contact contact = convex_contact(shape_, placement_, triangle, mesh_placement_, depth_);
        if (contact.depth > deepest.depth) deepest = contact;
    }

    // If no triangle is near, this depth remains, and deepest_contact takes it for a gap beyond
    // reach.
    Contact deepest{.depth = -kUnlimited};

private:
    const btConvexShape& shape_;
    const btTransform& placement_;
    const btTransform& mesh_placement_;
    Depth depth_;
};

Contact mesh_contact(const btConvexShape& shape, const btTransform& placement, const ColliderProxy& mesh, float reach,
                     Depth depth) {
    btVector3 low;
    btVector3 high;
    // The triangles are stored in the mesh's space, so the search box is measured there too. Its
    // padding keeps triangles that lie across a gap of up to `reach`.
    shape.getAabb(mesh.transform().inverseTimes(placement), low, high);
    const btVector3 pad(reach, reach, reach);
    DeepestTriangle search(shape, placement, mesh.transform(), depth);
    static_cast<const btConcaveShape&>(*mesh.shape).processAllTriangles(&search, low - pad, high + pad);
    return search.deepest;
}

/// Bullet casts at a box by iteration and is off by millimetres, which would make a level floor bumpy.
std::optional<RayHit> cast_at_box(Collider& collider, const Ray& ray, float length) {
    const ColliderProxy& box = collider.proxy();
    const btVector3 half = static_cast<const btBoxShape&>(*box.shape).getHalfExtentsWithMargin();
    const btVector3 origin = box.transform().invXform(to_bullet(ray.origin));
    // A vector times the basis is turned by the inverse rotation. Distances along the ray are the
    // same in the box's space as in the world.
    const btVector3 direction = to_bullet(ray.direction) * box.transform().getBasis();

    // The ray is inside the box while it is between both faces on every axis, from the latest
    // entry to the earliest exit. With half size 1, origin -3 and direction 1 on an axis, that
    // axis is entered at 2 and left at 4.
    float entry = 0;
    float exit = length;
    int entry_axis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            // A ray parallel to these faces either misses for good or is not limited by them.
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float far_side = std::copysign(half[axis], direction[axis]);
        exit = std::min(exit, (far_side - origin[axis]) / direction[axis]);
        if (const float near = (-far_side - origin[axis]) / direction[axis]; near > entry) {
            entry = near;
            entry_axis = axis;
        }
    }
    // Without an entry axis the ray starts inside the box or has already passed it, which counts
    // as no hit. Since exit begins at `length`, a box too far away fails the second test.
    if (entry_axis < 0 || entry > exit) return std::nullopt;
    const Vec3 face = from_bullet(box.transform().getBasis().getColumn(entry_axis));
    return RayHit{&collider, ray.at(entry), direction[entry_axis] > 0 ? -face : face, entry};
}

std::optional<RayHit> cast_at(Collider& collider, const Ray& ray, float length) {
    ColliderProxy& target = collider.proxy();
    if (target.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) return cast_at_box(collider, ray, length);

    const btTransform from = to_bullet(ray.origin, kNoRotation);
    const btTransform to = to_bullet(ray.at(length), kNoRotation);
    btCollisionWorld::ClosestRayResultCallback found(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &target.object, target.shape.get(), target.transform(), found);
    // A hit at the very start is dropped, in keeping with boxes, whose entry must lie beyond zero.
    if (!found.hasHit() || found.m_closestHitFraction <= 0) return std::nullopt;
    return RayHit{&collider, from_bullet(found.m_hitPointWorld), from_bullet(found.m_hitNormalWorld),
                  found.m_closestHitFraction * length};
}

}  // namespace

std::optional<Contact> deepest_contact(const btConvexShape& shape, const btTransform& placement,
                                       const ColliderProxy& collider, float reach, Depth depth) {
    const Contact contact = collider.shape->isConvex()
                                ? convex_contact(shape, placement, static_cast<const btConvexShape&>(*collider.shape),
                                                 collider.transform(), depth)
                                : mesh_contact(shape, placement, collider, reach, depth);
    if (contact.depth < -reach) return std::nullopt;
    return contact;
}

std::optional<RayHit> nearest_hit(const std::vector<Collider*>& colliders, const Ray& ray, float length) {
    std::optional<RayHit> nearest;
    for (Collider* collider : colliders) {
        // Each hit shortens the ray for the colliders that follow, so a farther one cannot replace
        // it.
        if (auto hit = cast_at(*collider, ray, nearest ? nearest->distance : length)) nearest = std::move(hit);
    }
    return nearest;
}

}  // namespace nw
