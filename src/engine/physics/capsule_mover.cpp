/*
 * Resolves a character's level movement by testing a shortened capsule against nearby solids, and
 * finds the ground with rays. The constructor gathers the solids once. find_intruders must run
 * next, because it fills the walls and intrusions that stride and has_headroom consult.
 * ground_below casts at all the gathered solids instead, so a mobile intruder that is no wall can
 * still be stood on.
 */
#include "engine/physics/capsule_mover.hpp"

#include <array>

#include "engine/physics/physics_world.hpp"

namespace nw {
namespace {

/// Overlaps up to this are let be, so that a character at rest beside a wall is not moved by rounding.
constexpr float kSlack = 0.001F;
constexpr float kIntrusion = 2 * kSlack;
constexpr int kPushes = 8;
/// A surface whose normal leans less than this from the vertical cannot be left sideways.
constexpr float kLeastLean = 0.2F;
constexpr float kStridePerRadius = 0.3F;
constexpr float kSolePerRadius = 0.35F;
constexpr std::array<Vec3, 5> kSoleProbes{{{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};

Vec3 level(Vec3 vector) { return {vector.x, 0, vector.z}; }

/// The level move that ends the overlap.
Vec3 way_out(const Contact& contact) {
    // A level move gains depth only by its share along the normal, hence the division by the
    // squared lean. With normal (0.6, 0.8, 0) and depth 0.03 the move is 0.6 * 0.03 / 0.36 = 0.05
    // along x, which is 0.03 along the normal.
    const float lean = glm::length(level(contact.normal));
    return lean < kLeastLean ? Vec3(0) : level(contact.normal) * (contact.depth / (lean * lean));
}

}  // namespace

CapsuleMover::CapsuleMover(const CharacterController& character, float range)
    : character_(character),
      form_(character.shape()),
      feet_offset_(character.object().rotation() * form_.centre - kUp * form_.half_size.y),
      body_(form_.radius, std::max(0.0F, 2 * (form_.half_size.y - form_.radius) - character.step_height)),
      tolerated_depth_(kSlack) {
    const Vec3 centre = character.object().position() + feet_offset_ + kUp * form_.half_size.y;
    const Vec3 reach = form_.half_size + range + kUp * character.step_height * 2.0F;
    solids_ = physics_world().obstacles_to(character, centre - reach, centre + reach);
}

// The lower bound keeps this above zero even without a radius, as walk divides by it.
float CapsuleMover::longest_stride() const { return std::max(form_.radius * kStridePerRadius, kIntrusion); }

std::optional<Contact> CapsuleMover::contact_with(const Collider& solid, Vec3 feet) const {
    const Vec3 centre = feet + kUp * (character_.step_height + form_.radius + body_.getHalfHeight());
    return deepest_contact(body_, to_bullet(centre, kNoRotation), solid.proxy(), 0, Depth::Exact);
}

std::optional<Contact> CapsuleMover::worst_contact(Vec3 feet) const {
    std::optional<Contact> worst;
    for (const Collider* wall : walls_) {
        const auto contact = contact_with(*wall, feet);
        if (contact && contact->depth > (worst ? worst->depth : tolerated_depth_)) worst = contact;
    }
    return worst;
}

Vec3 CapsuleMover::find_intruders(Vec3 feet) {
    Vec3 escape(0);
    for (Collider* solid : solids_) {
        const auto contact = contact_with(*solid, feet);
        const bool intrudes = contact && contact->depth > kIntrusion;
        if (intrudes) escape += way_out(*contact);
        if (intrudes && solid->proxy().mobile) {
            intrusions_.push_back(normalized(way_out(*contact)));
            continue;
        }
        // An immobile solid stays a wall, but its present depth is tolerated. Otherwise stride
        // would push the body out all at once, not at the pace that walk sets for the escape.
        if (intrudes) tolerated_depth_ = std::max(tolerated_depth_, contact->depth);
        walls_.push_back(solid);
    }
    return escape;
}

Vec3 CapsuleMover::stride(Vec3 feet, Vec3 offset) const {
    // Takes out only the part that heads into an intruder: with away (1, 0, 0), an offset of
    // (-0.05, 0, 0.02) becomes (0, 0, 0.02).
    for (const Vec3 away : intrusions_) offset -= away * std::min(0.0F, glm::dot(offset, away));
    if (offset == Vec3(0)) return feet;

    Vec3 end = feet + offset;
    for (int push = 0; push < kPushes; ++push) {
        const auto contact = worst_contact(end);
        if (!contact) return end;
        end += way_out(*contact);
    }
    // No free place was found within the allowed pushes, as can happen in a narrowing corner, so
    // the stride is given up.
    return feet;
}

bool CapsuleMover::has_headroom(Vec3 feet, float rise) const {
    const auto contact = worst_contact(feet + kUp * rise);
    // Normals point away from the solid, so a ceiling's points down. Walls and floors do not stop
    // a rise.
    return !contact || contact->normal.y > -kLeastLean;
}

std::optional<float> CapsuleMover::ground_below(Vec3 feet, float drop) const {
    const float steepest = std::cos(glm::radians(character_.slope_limit));
    std::optional<float> ground;
    for (const Vec3 probe : kSoleProbes) {
        const Vec3 knee = feet + probe * form_.radius * kSolePerRadius + kUp * character_.step_height;
        const auto hit = nearest_hit(solids_, {knee, -kUp}, character_.step_height + drop);
        if (!hit) continue;
        // Too steep a slope carries the feet but does not lift them.
        const float height = hit->normal.y >= steepest ? hit->point.y : std::min(hit->point.y, feet.y);
        ground = std::max(ground.value_or(height), height);
    }
    return ground;
}

}  // namespace nw
