/*
 * Lists enabled rooms and portals in `graphics()`, and judges a portal by how far its door has
 * moved or turned since creation.
 */
#include "engine/render/rooms.hpp"

#include "engine/core/schema.hpp"
#include "engine/render/graphics.hpp"

namespace nw {
namespace {

constexpr float kAjarDistance = 0.005F;
constexpr float kAjarDegrees = 0.3F;

}  // namespace

void Room::describe(Schema<Room>& schema) { schema.add(MEMBERS(min, max)); }

void Room::on_enable() { graphics().rooms.push_back(this); }

void Room::on_disable() { std::erase(graphics().rooms, this); }

void Portal::describe(Schema<Portal>& schema) { schema.add(MEMBERS(min, max, door)); }

// The door's pose at this moment counts as shut from then on.
void Portal::on_create() {
    if (!door) return;
    shut_position_ = door->position();
    shut_rotation_ = door->rotation();
}

void Portal::on_enable() { graphics().portals.push_back(this); }

void Portal::on_disable() { std::erase(graphics().portals, this); }

bool Portal::open() const {
    // Without a door, or with a hidden one, the portal is open; the null test has to come first.
    return !door || !door->shown() || glm::distance(door->position(), shut_position_) > kAjarDistance ||
           angle_between(door->rotation(), shut_rotation_) > kAjarDegrees;
}

}  // namespace nw
