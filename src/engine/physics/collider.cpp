/*
 * Turns the fields of boxes, spheres and capsules and the scale of their objects into shapes, and
 * keeps the physics world informed of changes. Enabling adds a collider and disabling removes it.
 * Moves and reshapes are noted in the proxy even while it is off, but outdate it in the world only
 * while it runs.
 */
#include "engine/physics/collider.hpp"

#include <array>

#include "engine/core/schema.hpp"
#include "engine/physics/physics_world.hpp"

namespace nw {
namespace {

std::vector<Vec3> box_triangles(Vec3 half_size) {
    // A corner's number has one bit for each axis.
    constexpr std::array kCorners{0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                                  2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    std::vector<Vec3> corners;
    corners.reserve(kCorners.size());
    for (const int corner : kCorners) {
        // Bits 0, 1 and 2 choose the sides on x, y and z: corner 6 has y and z set, which gives
        // (-1, 1, 1) times the half size.
        corners.push_back(half_size * (Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0F - 1.0F));
    }
    return corners;
}

}  // namespace

Collider::Collider() : proxy_(std::make_unique<ColliderProxy>()) {}
Collider::~Collider() = default;

void Collider::describe(Schema<Collider>& schema) { schema.add_as("trigger", &Collider::trigger_); }

void Collider::set_trigger(bool trigger) {
    // Setting the same value again costs nothing. A real change needs a reshape because a mesh has
    // another form as a trigger.
    if (std::exchange(trigger_, trigger) != trigger) reshape();
}

Ref<Rigidbody> Collider::body() const { return object().get_in_parents<Rigidbody>(); }

void Collider::reshape() {
    proxy_->misshapen = true;
    if (running()) physics_world().outdate(*this);
}

std::vector<Vec3> Collider::world_triangles() const {
    ColliderShape form = shape();
    std::vector<Vec3> corners = form.triangles.empty() ? box_triangles(form.half_size) : std::move(form.triangles);
    const Vec3 position = object().position();
    const Quat rotation = object().rotation();
    // The centre lies along the object's axes and is already scaled, so it is added before the
    // rotation.
    for (Vec3& corner : corners) corner = position + rotation * (form.centre + corner);
    return corners;
}

void Collider::on_enable() {
    object().report_moves();
    serial_ = physics_world().add(*this);
}

void Collider::on_disable() {
    serial_ = 0;
    physics_world().remove(*this);
}

void Collider::on_destroy() { physics_world().forget(*this); }

void Collider::on_moved() {
    proxy_->mobile = true;
    if (running()) physics_world().outdate(*this);
}

void BoxCollider::describe(Schema<BoxCollider>& schema) {
    schema.inherit<Collider>();
    schema.add(MEMBERS(centre, size));
}

ColliderShape BoxCollider::shape() const {
    const Vec3 scale = object().world_scale();
    // A mirroring scale is negative, but a half size must not be: size 2 at scale -3 gives 3.
    return {centre * scale, glm::abs(size * scale) / 2.0F};
}

void SphereCollider::describe(Schema<SphereCollider>& schema) {
    schema.inherit<Collider>();
    schema.add(MEMBERS(centre, radius));
}

ColliderShape SphereCollider::shape() const {
    const Vec3 scale = object().world_scale();
    // An uneven scale cannot stretch a sphere, so the largest axis counts: radius 0.5 at scale (1,
    // -3, 2) gives 1.5.
    const float reach = radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return {centre * scale, Vec3(reach), reach};
}

void CapsuleCollider::describe(Schema<CapsuleCollider>& schema) {
    schema.inherit<Collider>();
    schema.add(MEMBERS(centre, radius, height));
}

ColliderShape CapsuleCollider::shape() const {
    const Vec3 scale = object().world_scale();
    const float reach = radius * std::max(std::abs(scale.x), std::abs(scale.z));
    // The height includes the caps, so half of it is never let below the radius: radius 0.5 with
    // height 0.6 becomes a sphere of half height 0.5, not 0.3.
    return {centre * scale, {reach, std::max(reach, std::abs(height * scale.y) / 2), reach}, reach};
}

}  // namespace nw
