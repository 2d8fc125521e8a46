#pragma once

#include "engine/core/event.hpp"
#include "interaction/locks/foreign_rig.hpp"

namespace nw {

class GameController_InGame;

/// The part of a lock that stands in the level. It holds the player still and sends the puzzle "Activate" with its own
/// object; a puzzle of any kind answers by calling `Win`, `Lose` or `DeactivateObject`.
class KeshLockActivator : public Component, public ForeignRig {
public:
    Ref<Object> lockObject;  ///< The puzzle.
    Event winEvents, loseEvents;
    bool isLocked = true;
    bool alwaysShowLock = false;
    Ref<Object> playerDummy;           ///< Optional: where the player stands and looks meanwhile.
    bool BombLock_Use = false;         ///< It opens whatever `isLocked` says, and never locks itself again.
    bool b_Animations_End_Run = true;  ///< When clear, a dial pad ends through `Wait_Bomb_UI_Hide` and not `Win`.

    // What a win swaps.
    bool b_ShowObject_ChangeDoor = false;
    Ref<Object> SHObject_ChangeDoor;
    bool b_ShowObject = false, b_DestroyObject = false;
    Ref<Object> SHObject;
    bool b_DestroyObject_ThisDoor = false;
    Ref<Object> SHObject_ThisDoor;

    static void describe(Schema<KeshLockActivator>& schema);

    /// Opens the puzzle; a lock that is already undone only fires `winEvents` again.
    void ActivateObject();
    void DeactivateObject();
    void Win();
    void Lose();
    /// Frees the player at once and swaps the doors a second later. It fires no event.
    void Wait_Bomb_UI_Hide() { start(Bomb_UI_Hide_Wait()); }
    void RemoveObject() { object().destroy(); }

private:
    void on_start() override;
    void freeze_player();
    void place_player() const;
    void release_player();
    void set_frozen(bool frozen) const;
    void swap_doors();
    Routine Bomb_UI_Hide_Wait();

    Ref<GameController_InGame> GCI_Ctrl;
    Ref<Object> playerObject;
};

}  // namespace nw
