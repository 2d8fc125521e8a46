/*
 * Swings a door on request, shuts it once the player has left, and locks another door behind the
 * player. Swings go through `swing`, which pairs the animator's trigger with a sound. `on_update`
 * then reads the animator back each frame to decide whether the collider blocks the way. The
 * trigger callbacks keep `canOpen`, on which the automatic closing depends.
 */
#include "interaction/doors/portal_door.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/schema.hpp"
#include "engine/physics/collider.hpp"
#include "interaction/doors/door.hpp"

namespace nw {

void Door_Dov_Ver::describe(Schema<Door_Dov_Ver>& schema) {
    schema.add(MEMBERS(doorAnimator, doorCollider, locked, autoClose, soundSource, soundOpen, soundClosed, soundLocked,
                       canOpen, open));
    schema.add(MEMBERS(OpenDoor_Start, OpenDoor, AutoCloseDoors));
}

void Door_Dov_Ver::on_start() {
    if (!soundSource) soundSource = sibling<AudioSource>();
}

void Door_Dov_Ver::on_update() {
    // Follows the animator's state, not `open`, so a closing door stays passable until the
    // controller is back in "Door1-Idle".
    if (doorCollider) doorCollider->set_enabled(!IsOpen());
}

void Door_Dov_Ver::on_trigger_enter(Collider& other) {
    // A count, since the player may have several colliders: with two inside, the first exit leaves
    // 1 and the door stays open.
    if (other.has_tag("Player")) ++canOpen;
}

void Door_Dov_Ver::on_trigger_exit(Collider& other) {
    if (other.has_tag("Player")) --canOpen;
    AutoCloseDoors();
}

void Door_Dov_Ver::AutoCloseDoors() {
    if (canOpen == 0 && open && autoClose) swing(false);
}

void Door_Dov_Ver::OpenDoor_Start() {
    if (locked) {
        PlaySound(soundLocked);
    } else {
        swing(!open);
    }
}

void Door_Dov_Ver::swing(bool value) {
    OpenDoor(value);
    PlaySound(value ? soundOpen : soundClosed);
}

void Door_Dov_Ver::OpenDoor(bool value) {
    // Without an animator `open` keeps its value, which is then what `IsOpen` returns.
    if (!doorAnimator) return;
    open = value;
    doorAnimator->set_trigger(value ? "OpenDoor" : "CloseDoor");
}

bool Door_Dov_Ver::IsOpen() const { return doorAnimator ? doorAnimator->state_name() != "Door1-Idle" : open; }

void Door_Dov_Ver::PlaySound(const Sound& clip) const {
    if (soundSource) soundSource->play_one_shot(clip);
}

void Trigger_Portal_LocknHide::describe(Schema<Trigger_Portal_LocknHide>& schema) {
    schema.add(MEMBERS(Target, HideData));
}

void Trigger_Portal_LocknHide::lock_behind(const Collider& visitor) const {
    if (!visitor.has_tag("Player")) return;
    Grel_DynamicObject& door = *Target->get<Grel_DynamicObject>();
    door.Locked = true;
    door.Free = false;
    door.Key_Tutorial_Use = false;
    if (HideData) HideData->hide();
}

}  // namespace nw
