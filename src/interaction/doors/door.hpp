#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "interaction/doors/keys.hpp"
#include "localisation/localised_text.hpp"

namespace nw {

namespace ui {
class Label;
}
class Animation;

/// A door, a drawer or anything else that opens, with the lock that may hold it shut.
class Grel_DynamicObject : public Component, public TableRow, public FontSlots {
public:
    bool isDoor = false;     ///< The chaser may open it, and it blocks nobody while it swings.
    Ref<Object> animPrefab;  ///< The part that moves: it has the `Animation` and the `BoxCollider`.
    bool doorOpen = false;
    std::string OpenAnimation, CloseAnimation, LockedAnimation;
    bool hasLockAnim = false;

    Ref<Object> audioSource;
    Sound openSound, closeSound, lockedSound, DoorLockSuccessSound;
    float volumeSounds = 1;

    // The ray tests each of these by itself, so a door can be in several states at once.
    bool Jammed = false;
    bool Locked = false;
    bool Free = false;
    bool wasLocked = false;

    // While the master key is held and accepted no other key is tried; of the others, only the first that is set.
    bool key_Master_Use = true;
    bool Key_A_Use = false, Key_B_Use = false, Key_C_Use = false, Key_D_Use = false, Key_E_Use = false;
    bool Key_F_Use = false, Key_Tutorial_Use = false, Key_G_Use = false;

    bool Auto_Close_Use = false;  ///< Closes when the player leaves the trigger volume on this object.
    bool b_ShowObject = false;    ///< These two act on `SHObject` whenever it is opened or closed.
    bool b_DestroyObject = false;
    Ref<Object> SHObject;

    Ref<ui::Label> UItext;        ///< Says which key is missing. Doors may share it; without it they refuse silently.
    std::string desiredText_Kor;  ///< That notice, in whatever language the game speaks.
    int mMenusIndex = 1;
    int FontSize_Eng = 70, FontSize_Jpn = 70, FontSize_Kor = 70;

    // Spare.
    bool clicked = false, PaperCheckArc_Use = false;
    std::string desiredText_Eng, desiredText_Jpn;

    static void describe(Schema<Grel_DynamicObject>& schema);

    /// A door that is still moving goes on as it was.
    void doorOpenClose();
    void doorJammed();
    void doorLocked() { doorJammed(); }
    /// Tries the player's keys.
    void OpenDoor() { KeyCount_LockCheck(); }
    /// Unlocks it without a key, and leaves it shut.
    void KeyOpenDoor();
    void removeWasLocked();
    void ChageFont();

private:
    void on_start() override;
    void on_update() override;
    void on_trigger_exit(Collider& other) override;

    void KeyCount_LockCheck();
    void try_master_key();
    void try_key(KeyNumber key);
    std::optional<KeyNumber> wanted_key() const;
    void TextShow_Wait() { start(Wait_TextShow()); }
    Routine Wait_TextShow();
    Routine FadeOutInfo();

    void swing(bool open);
    void play(const Sound& sound) const;
    Animation& animation() const;

    Ref<ZelDataManager> Zeld_Ctrl;
    Ref<GameController_InGame> GCI_Ctrl;
    Ref<Object> infoText;
    Ref<Object> Player;
};

}  // namespace nw
