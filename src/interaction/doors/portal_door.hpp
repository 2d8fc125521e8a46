#pragma once

#include "engine/audio/audio_source.hpp"

namespace nw {

class Animator;

/// A door without keys, driven by a controller with the triggers "OpenDoor" and "CloseDoor" and the shut state
/// "Door1-Idle". All its references are optional.
class Door_Dov_Ver : public Component {
public:
    Ref<Animator> doorAnimator;
    Ref<Collider> doorCollider;  ///< Blocks the way while it is shut.
    bool locked = false;
    bool autoClose = true;  ///< Shuts once the player has left the trigger volume on this object.
    Ref<AudioSource> soundSource;
    Sound soundOpen, soundClosed, soundLocked;
    int canOpen = 0;    ///< How many of the player's colliders are in that volume.
    bool open = false;  ///< What the controller was last asked for.

    static void describe(Schema<Door_Dov_Ver>& schema);

    void OpenDoor_Start();
    void OpenDoor(bool value);
    void AutoCloseDoors();
    bool IsOpen() const;

private:
    void on_start() override;
    void on_update() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
    void swing(bool value);
    void PlaySound(const Sound& clip) const;
};

/// A trigger volume that locks a door behind the player, and takes the tutorial key off its lock.
class Trigger_Portal_LocknHide : public Component {
public:
    Ref<Object> Target;    ///< Has a `Grel_DynamicObject`.
    Ref<Object> HideData;  ///< Optional: what was left behind.

    static void describe(Schema<Trigger_Portal_LocknHide>& schema);

private:
    void on_trigger_enter(Collider& other) override { lock_behind(other); }
    void on_trigger_exit(Collider& other) override { lock_behind(other); }
    void lock_behind(const Collider& visitor) const;
};

}  // namespace nw
