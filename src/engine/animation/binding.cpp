/*
 * Ties one track of a clip to what it moves: an object's position, rotation, scale or active flag,
 * or a component's field or enabled flag. The constructor finds the target and keeps its rest
 * value, `value_of` turns a sample into the target's own terms, and `write` stores a value there.
 * Values travel as four numbers whatever their type, with a rotation as the x, y, z and w of a
 * quaternion.
 */
#include "engine/animation/binding.hpp"

#include <algorithm>

namespace nw {
namespace {

using Property = Track::Property;

constexpr float kHalfWay = 0.5F;

Vec4 numbers_of(Quat q) { return {q.x, q.y, q.z, q.w}; }
// The constructor takes w first. Normalizing matters because a weighted mix of quaternions is in
// general not of length 1.
Quat as_rotation(Vec4 v) { return glm::normalize(Quat(v.w, v.x, v.y, v.z)); }

/// The several ways to key a position or a rotation move the same thing.
Property target_of(Property keyed) {
    if (keyed == Property::Move) return Property::Position;
    return keyed == Property::Euler || keyed == Property::Turn ? Property::Rotation : keyed;
}

Vec4 read_field(const Field& field, Component& component) {
    const Slot slot = field.in(&component);
    // A single number fills all four places, though `write_field` takes only x back.
    if (const auto* value = slot.as<float>()) return Vec4(*value);
    if (const auto* value = slot.as<int>()) return Vec4(static_cast<float>(*value));
    if (const auto* value = slot.as<bool>()) return Vec4(*value ? 1 : 0);
    if (const auto* value = slot.as<Vec2>()) return {*value, 0, 0};
    if (const auto* value = slot.as<Vec3>()) return {*value, 0};
    if (const auto* value = slot.as<Vec4>()) return *value;
    if (const auto* value = slot.as<Color>()) return value->rgba();
    throw Fault("a clip cannot move the field " + std::string(field.name()));
}

void write_field(const Field& field, Component& component, Vec4 numbers) {
    const Slot slot = field.in(&component);
    // A field has one type, so one branch at most applies. Types not listed here never arrive, as
    // reading them in the constructor throws.
    if (auto* value = slot.as<float>()) *value = numbers.x;
    // Rounds to the nearest, so 2.6 becomes 3. A flag needs more than half: 0.5 is still false.
    if (auto* value = slot.as<int>()) *value = static_cast<int>(std::lround(numbers.x));
    if (auto* value = slot.as<bool>()) *value = numbers.x > kHalfWay;
    if (auto* value = slot.as<Vec2>()) *value = numbers;
    if (auto* value = slot.as<Vec3>()) *value = numbers;
    if (auto* value = slot.as<Vec4>()) *value = numbers;
    if (auto* value = slot.as<Color>()) *value = {numbers.r, numbers.g, numbers.b, numbers.a};
    component.on_fields_written();
}

Component& component_named(const Object& object, const std::string& name) {
    const auto& components = object.components();
    const auto found = std::ranges::find(components, name, [](const auto& each) { return each->type().name(); });
    if (found == components.end()) throw Fault("a clip moves " + name + ", which " + object.path() + " lacks");
    return **found;
}

}  // namespace

Binding::Binding(Object& root, const Track& track)
    : object_(track.object.empty() ? &root : root.find_below(track.object)), property_(target_of(track.property)) {
    if (!object_) throw Fault("a clip moves \"" + track.object + "\", which is not below " + root.path());
    if (property_ == Property::Field) {
        component_ = &component_named(*object_, track.component);
        field_ = component_->type().find_field(track.field);
        // A null `field_` stands for the component's enabled flag in `read` and `write`, so that
        // one name may go without a field.
        if (!field_ && track.field != "enabled") throw Fault(track.component + " has no field " + track.field);
    }
    // The rest value is what the target holds now, so bind before any clip has moved it. This read
    // also refuses fields of a type that cannot be animated.
    rest_ = read();
    rest_rotation_ = object_->local_rotation();
}

bool Binding::same_target(const Binding& other) const {
    // Compares the property after `target_of`, so an `Euler` and a `Turn` track on one object
    // count as the same target.
    return property_ == other.property_ && field_ == other.field_ && object_ == other.object_ &&
           component_ == other.component_;
}

Vec4 Binding::value_of(const Track& track, float time) const {
    const Vec4 sample = track.sample(time);
    switch (track.property) {
        case Property::Euler: return numbers_of(from_euler(sample));
        // The keyed turn is applied within the rest rotation, so no key means an absolute
        // direction here.
        case Property::Turn: return numbers_of(as_rotation(rest_) * from_euler(sample));
        // The offset follows the axes of the rest rotation: at rest at (1, 0, 0), turned by 90
        // degrees about y, a sample of (0, 0, 2) gives (3, 0, 0).
        case Property::Move: return rest_ + Vec4(rest_rotation_ * Vec3(sample), 0);
        default: return sample;
    }
}

Vec4 Binding::read() const {
    switch (property_) {
        case Property::Position: return {object_->local_position(), 0};
        case Property::Rotation: return numbers_of(object_->local_rotation());
        case Property::Scale: return {object_->local_scale(), 0};
        case Property::Active: return Vec4(object_->active() ? 1 : 0);
        default: return field_ ? read_field(*field_, *component_) : Vec4(component_->enabled() ? 1 : 0);
    }
}

void Binding::write(Vec4 value) const {
    Object* object = object_.get();
    // An object that is gone, or a component further down, is passed over without a fault, so the
    // other bindings can still be written.
    if (!object) return;
    switch (property_) {
        case Property::Position: return object->set_local_position(value);
        case Property::Rotation: return object->set_local_rotation(as_rotation(value));
        case Property::Scale: return object->set_local_scale(value);
        case Property::Active: return object->set_active(value.x > kHalfWay);
        default:
            if (!component_) return;
            return field_ ? write_field(*field_, *component_, value) : component_->set_enabled(value.x > kHalfWay);
    }
}

}  // namespace nw
