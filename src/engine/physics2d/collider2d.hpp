#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"

namespace nw {

class Rigidbody2D;

/// An outline in the object's own space: a circle around its only point if it has a radius, else a convex polygon.
struct Outline {
    std::vector<Vec2> points;
    float radius = 0;
};

/// Something solid, or a trigger area, in the x-y plane. It follows its object, mirrored scales included.
/// Triggers meet what has a rigid body or has been moved; leaving is reported as for `Collider`.
class Collider2D : public Component {
public:
    Vec2 offset{0};
    float friction = 0.4F;

    static void describe(Schema<Collider2D>& schema);

    bool is_trigger() const { return trigger_; }
    void set_trigger(bool trigger) { trigger_ = trigger; }
    bool has_tag(std::string_view tag) const { return object().has_tag(tag); }
    /// The rigid body on its object or the nearest parent, if any.
    Ref<Rigidbody2D> body() const;

    virtual Outline outline() const = 0;
    /// Changes each time it is switched on, and is 0 while it is off.
    std::uint64_t serial() const { return serial_; }

private:
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    bool trigger_ = false;
    std::uint64_t serial_ = 0;
};

struct Collision2D {
    Collider2D& other;
    Vec2 point;
    Vec2 normal;  ///< Away from `other`.
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1};

    static void describe(Schema<BoxCollider2D>& schema);
    Outline outline() const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5F;

    static void describe(Schema<CircleCollider2D>& schema);
    Outline outline() const override;
};

/// The convex hull of three to eight points.
class PolygonCollider2D : public Collider2D {
public:
    List<Vec2> points{{-0.5F, -0.5F}, {0.5F, -0.5F}, {0, 0.5F}};

    static void describe(Schema<PolygonCollider2D>& schema);
    Outline outline() const override;
};

}  // namespace nw
