#pragma once

#include <optional>
#include <vector>

#include "engine/physics/character_controller.hpp"
#include "engine/physics/contacts.hpp"

namespace nw {

/// The geometry of one frame of a character's walk.
///
/// The body that walls stop floats a step's height above the feet, so stairs and sills pass beneath it, and rays find
/// the ground. It moves in strides shorter than its radius and is pushed back out of what it meets, which makes it
/// slide along walls and keeps it from passing thin ones.
class CapsuleMover {
public:
    /// Gathers the solids within `range` of the character.
    CapsuleMover(const CharacterController& character, float range);

    /// From the object's origin.
    Vec3 feet_offset() const { return feet_offset_; }
    float longest_stride() const;

    /// Finds what reaches into the body already, and returns the way out. A mobile thing, such as a door that swung
    /// into it, is no wall in this frame, for then the character would be flung out or wedged.
    Vec3 find_intruders(Vec3 feet);
    /// Where a level stride ends.
    Vec3 stride(Vec3 feet, Vec3 offset) const;
    /// The height that the feet can stand at, from a step above them to `drop` below.
    std::optional<float> ground_below(Vec3 feet, float drop) const;
    bool has_headroom(Vec3 feet, float rise) const;

private:
    std::optional<Contact> contact_with(const Collider& solid, Vec3 feet) const;
    std::optional<Contact> worst_contact(Vec3 feet) const;

    const CharacterController& character_;
    ColliderShape form_;
    Vec3 feet_offset_;
    btCapsuleShape body_;
    float tolerated_depth_;  ///< A body that starts inside a wall may move, but no deeper.
    std::vector<Collider*> solids_;
    std::vector<Collider*> walls_;
    std::vector<Vec3> intrusions_;  ///< Level unit vectors, away from each intruder.
};

}  // namespace nw
