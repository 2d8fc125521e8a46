/*
 * Holds three independent devices: a box that switches between solid and passable by the tag of
 * what touches it, a pair of teleport pads, and a component that shows or hides an object by name
 * at start.
 */
#include "interaction/triggers/level_devices.hpp"

#include "engine/core/schema.hpp"
#include "engine/physics/collider.hpp"

namespace nw {

void TagPassColider::on_collision_enter(const Collision& collision) {
    if (collision.other.has_tag("Player")) sibling<BoxCollider>()->set_trigger(false);
    if (collision.other.has_tag("Enemy")) sibling<BoxCollider>()->set_trigger(true);
}

void TagPassColider::on_collision_exit(const Collision& collision) {
    if (collision.other.has_tag("Player") || collision.other.has_tag("Enemy"))
        sibling<BoxCollider>()->set_trigger(true);
}

void Teleporter::describe(Schema<Teleporter>& schema) { schema.add(MEMBERS(destination, teleported)); }

// Going from A to B, B is marked before the player is moved, so the arrival at B returns early.
// Leaving B clears the mark, and B can then send the player back.
void Teleporter::on_trigger_enter(Collider& other) {
    if (teleported || !other.has_tag("Player")) return;
    destination->teleported = true;
    other.object().set_position(destination->object().position());
}

void Teleporter::on_trigger_exit(Collider& other) {
    if (other.has_tag("Player")) teleported = false;
}

void Object_Find_Controller::describe(Schema<Object_Find_Controller>& schema) {
    schema.add(MEMBERS(Find_Go_Name, HideObject, Find_Go));
}

// No object of that name is no error. With `HideObject` false the object is activated instead.
void Object_Find_Controller::on_start() {
    Find_Go = find(Find_Go_Name);
    if (Find_Go) Find_Go->set_active(!HideObject);
}

}  // namespace nw
