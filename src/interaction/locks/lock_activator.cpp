/*
 * Runs a lock from opening to outcome. `ActivateObject` freezes the player, suspends a foreign rig
 * and wakes the puzzle, which later answers through one of the public methods. `Win`, `Lose` and
 * `DeactivateObject` share `release_player`, which undoes the freeze and, for an ordinary lock,
 * sets `isLocked` again. Freezing and releasing both use the game controller that `on_start` looks
 * up, so that lookup has to come first.
 */
#include "interaction/locks/lock_activator.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/schema.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/touch_look.hpp"

namespace nw {
namespace {

constexpr float kDefusedShowTime = 1;

void show_if(bool wanted, const Ref<Object>& object) {
    if (wanted && object) object->show();
}

// The caller's reference is emptied before the object is destroyed, so a repeated call finds
// nothing left to destroy.
void destroy_if(bool wanted, Ref<Object>& object) {
    if (wanted && object) std::exchange(object, {})->destroy();
}

}  // namespace

void KeshLockActivator::describe(Schema<KeshLockActivator>& schema) {
    schema.add(MEMBERS(lockObject, winEvents, loseEvents, isLocked, alwaysShowLock, playerDummy, BombLock_Use,
                       b_Animations_End_Run, playerObject, isRFPS));
    schema.add(MEMBERS(b_ShowObject_ChangeDoor, SHObject_ChangeDoor, b_ShowObject, b_DestroyObject, SHObject,
                       b_DestroyObject_ThisDoor, SHObject_ThisDoor));
    schema.add(MEMBERS(ActivateObject, DeactivateObject, Win, Lose, Wait_Bomb_UI_Hide, RemoveObject));
}

void KeshLockActivator::on_start() {
    GCI_Ctrl = component_on<GameController_InGame>("GameManagerr");
    if (playerDummy) playerDummy->hide();
    if (lockObject && !alwaysShowLock) lockObject->hide();
    detect();
}

void KeshLockActivator::ActivateObject() {
    if (BombLock_Use) {
        GCI_Ctrl->HandGrab_Set->hide();
    } else if (!isLocked) {
        winEvents.fire();
        return;
    }
    freeze_player();
    suspend();
    if (!lockObject) return;
    lockObject->show();
    lockObject->send("Activate", Ref<Object>(&object()));
    if (const Ref<Animator> animator = lockObject->get<Animator>()) animator->play("Activate");
}

void KeshLockActivator::freeze_player() {
    const Ref<Object> player = find_tagged("Player");
    // Without a tagged player the puzzle still opens, but nothing is frozen or moved.
    if (!player) return;
    playerObject = player;
    set_frozen(true);
    GCI_Ctrl->Init_UI_ContrSet();
    if (playerDummy) place_player();
}

void KeshLockActivator::place_player() const {
    // The signed difference from 0 keeps the pitch in a small range: a dummy pitched at 350
    // degrees gives -10. The touch look counts the other way and gets 10.
    const float pitch = angle_delta(0, playerDummy->local_euler().x);
    playerObject->set_position(playerDummy->position());
    // The body takes only the yaw and the camera only the pitch, so the body stays upright.
    playerObject->set_euler({0, playerDummy->euler().y, 0});
    Camera::main()->object().set_local_euler({pitch, 0, 0});
    // The touch look would put its own pitch back in the next frame.
    if (const auto look = playerObject->get<FirstPersonExample_Cam>()) look->rotation = -pitch;
}

void KeshLockActivator::release_player() {
    if (playerObject) {
        set_frozen(false);
        if (!GCI_Ctrl->GameClear_Check) GCI_Ctrl->Init_RestGameSet();
        if (!BombLock_Use) isLocked = true;
    }
    resume();
}

void KeshLockActivator::set_frozen(bool frozen) const {
    // The lock's own box is off for as long as the player is held. The kinematic body keeps forces
    // and gravity from moving the player meanwhile.
    sibling<BoxCollider>()->set_enabled(!frozen);
    if (const Ref<Rigidbody> body = playerObject->get<Rigidbody>()) body->kinematic = frozen;
}

void KeshLockActivator::DeactivateObject() {
    release_player();
    if (lockObject && !alwaysShowLock) lockObject->hide();
}

void KeshLockActivator::Win() {
    if (b_Animations_End_Run) swap_doors();
    // Cleared before the event, so a listener that reads `isLocked` already finds the lock undone.
    isLocked = false;
    winEvents.fire();
    DeactivateObject();
    isLocked = false;  // Closing has locked it.
}

void KeshLockActivator::Lose() {
    // Fires while the player is still held. The closing that follows leaves an ordinary lock
    // locked, so it can be tried again.
    loseEvents.fire();
    DeactivateObject();
}

void KeshLockActivator::swap_doors() {
    show_if(b_ShowObject_ChangeDoor, SHObject_ChangeDoor);
    show_if(b_ShowObject, SHObject);
    // Destroying comes after showing, so with both flags set `SHObject` ends up destroyed.
    destroy_if(b_DestroyObject, SHObject);
    destroy_if(b_DestroyObject_ThisDoor, SHObject_ThisDoor);
}

// The player is free from the first step, while the puzzle stays on view and `HandGrab_Set` stays
// hidden until the wait is over.
Routine KeshLockActivator::Bomb_UI_Hide_Wait() {
    lockObject->show();
    release_player();
    GCI_Ctrl->HandGrab_Set->hide();
    co_await seconds(kDefusedShowTime);

    show_if(b_ShowObject_ChangeDoor, SHObject_ChangeDoor);
    GCI_Ctrl->HandGrab_Set->show();
    destroy_if(b_DestroyObject_ThisDoor, SHObject_ThisDoor);
    lockObject->hide();
    show_if(b_ShowObject, SHObject);
    destroy_if(b_DestroyObject, SHObject);
}

}  // namespace nw
