#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/resources.hpp"

namespace nw {

class Rigidbody;
struct ColliderProxy;
struct Model;

/// A collider's form in metres, along its object's axes: a mesh if it has triangles, else a box if it has no radius,
/// else an upright capsule, of which a sphere is the shortest.
struct ColliderShape {
    Vec3 centre{0};
    Vec3 half_size{0};
    float radius = 0;
    std::vector<Vec3> triangles{};  ///< Three corners each.
};

/// Something solid, or a trigger volume. It follows its object, and takes part while it is enabled and shown.
///
/// Two colliders meet only if one of them is *mobile*: it belongs to a rigid body, is a character, or has been moved.
/// A trigger ignores untagged solids that are not mobile, and the colliders of its own object, parents and children.
/// When a collider is switched off, hidden or destroyed, its partners hear it leave; it hears nothing itself.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    static void describe(Schema<Collider>& schema);

    bool is_trigger() const { return trigger_; }
    void set_trigger(bool trigger);
    bool has_tag(std::string_view tag) const { return object().has_tag(tag); }
    /// The rigid body on its object or the nearest parent, if any.
    Ref<Rigidbody> body() const;

    /// Call after changing a field that gives its size or form.
    void reshape();
    virtual ColliderShape shape() const = 0;
    /// Its surface in world space, three corners a triangle. Round shapes give the box around them.
    std::vector<Vec3> world_triangles() const;

    /// Changes each time it is switched on, and is 0 while it is off.
    std::uint64_t serial() const { return serial_; }
    ColliderProxy& proxy() const { return *proxy_; }

private:
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
    void on_moved() override;
    void on_fields_written() override { reshape(); }

    bool trigger_ = false;
    std::uint64_t serial_ = 0;
    std::unique_ptr<ColliderProxy> proxy_;
};

/// What the collision handlers receive. Characters and rigid bodies collide; other solids only stand in their way.
struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;  ///< Away from `other`.
};

class BoxCollider : public Collider {
public:
    Vec3 centre{0};
    Vec3 size{1};

    static void describe(Schema<BoxCollider>& schema);
    ColliderShape shape() const override;
};

class SphereCollider : public Collider {
public:
    Vec3 centre{0};
    float radius = 0.5F;

    static void describe(Schema<SphereCollider>& schema);
    ColliderShape shape() const override;
};

/// Along its object's y axis.
class CapsuleCollider : public Collider {
public:
    Vec3 centre{0};
    float radius = 0.5F;
    float height = 2;  ///< With both caps.

    static void describe(Schema<CapsuleCollider>& schema);
    ColliderShape shape() const override;
};

/// The triangles of a model, solid from both sides. As a trigger or in a rigid body it acts as their convex hull.
class MeshCollider : public Collider {
public:
    Asset<Model> model;
    std::string node;  ///< Takes only this node and those below it. Empty for the whole model.

    static void describe(Schema<MeshCollider>& schema);
    ColliderShape shape() const override;
};

}  // namespace nw
