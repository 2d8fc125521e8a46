#pragma once

#include "engine/animation/clip.hpp"

namespace nw {

/// One property of one object or component that tracks move, as four numbers. A rotation is a quaternion.
class Binding {
public:
    /// Throws when the track names something that `root` does not have, or a field that is not made of numbers.
    Binding(Object& root, const Track& track);

    bool same_target(const Binding& other) const;
    bool is_rotation() const { return property_ == Track::Property::Rotation; }
    bool is_within(const Object& root) const { return object_ && object_->is_within(root); }

    Vec4 rest() const { return rest_; }
    /// What a track's sample means for this target.
    Vec4 value_of(const Track& track, float time) const;
    void write(Vec4 value) const;

private:
    Vec4 read() const;

    Ref<Object> object_;
    Track::Property property_;
    Ref<Component> component_;
    const Field* field_ = nullptr;  ///< Null with a component stands for its switch, `enabled`.
    Vec4 rest_{0};
    Quat rest_rotation_ = kNoRotation;
};

}  // namespace nw
