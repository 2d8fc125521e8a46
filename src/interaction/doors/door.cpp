/*
 * Runs a door from the player's attempt to the swing. `OpenDoor` picks the key to try, and a
 * fitting one unlocks the door through `KeyOpenDoor`; `doorOpenClose` then moves it by way of
 * `swing`. Refusals end in the locked sound, and with a missing key also in a timed notice. The
 * lock flags are only set here: `doorOpenClose` does not test them, so the caller must do so
 * first.
 */
#include "interaction/doors/door.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/log.hpp"
#include "engine/core/schema.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/label.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/zel_data_manager.hpp"
#include "interaction/hints.hpp"
#include "interaction/sounds.hpp"

namespace nw {
namespace {

constexpr float kLockedNoticeTime = 1.5F;

}  // namespace

void Grel_DynamicObject::describe(Schema<Grel_DynamicObject>& schema) {
    describe_row(schema);
    describe_fonts(schema);
    schema.add(MEMBERS(isDoor, animPrefab, doorOpen, OpenAnimation, CloseAnimation, LockedAnimation, hasLockAnim));
    schema.add(MEMBERS(audioSource, openSound, closeSound, lockedSound, DoorLockSuccessSound, volumeSounds));
    schema.add(MEMBERS(Jammed, Locked, Free, wasLocked, key_Master_Use, Key_A_Use, Key_B_Use, Key_C_Use, Key_D_Use,
                       Key_E_Use, Key_F_Use, Key_G_Use, Key_Tutorial_Use));
    schema.add(MEMBERS(Auto_Close_Use, b_ShowObject, b_DestroyObject, SHObject));
    schema.add(MEMBERS(UItext, desiredText_Kor, mMenusIndex, FontSize_Eng, FontSize_Jpn, FontSize_Kor));
    schema.add(MEMBERS(clicked, PaperCheckArc_Use, desiredText_Eng, desiredText_Jpn));
    schema.add(MEMBERS(doorOpenClose, doorJammed, doorLocked, OpenDoor, KeyOpenDoor, removeWasLocked, ChageFont));
}

void Grel_DynamicObject::on_start() {
    Zeld_Ctrl = ZelDataManager::find();
    GCI_Ctrl = component_on<GameController_InGame>("GameManagerr");
    infoText = find("t_door");
    Player = find("Player");
    if (UItext) UItext->object().hide();
    mLangsIndex = stored_language_code();
    ChageFont();
}

void Grel_DynamicObject::ChageFont() {
    if (!UItext) return;
    const std::optional<LookedUpText> notice = look_up(mMenusIndex, mTextIndex);
    if (!notice) return;
    // `Wait_TextShow` takes the notice from `desiredText_Kor`, so the looked-up text has to be
    // stored there as well as on the label.
    UItext->text = desiredText_Kor = CurrentText = notice->text;
    apply_font(*UItext, notice->font_set, choose(notice->font_set, FontSize_Eng, FontSize_Jpn, FontSize_Kor));
}

void Grel_DynamicObject::on_update() {
    if (!isDoor) return;
    // The collider is off while the animation plays, so the moving leaf pushes nobody, and comes
    // back once it rests. Things that are not doors, such as drawers, keep theirs throughout.
    if (const Ref<BoxCollider> leaf = animPrefab->get<BoxCollider>()) leaf->set_enabled(!animation().is_playing());
}

void Grel_DynamicObject::on_trigger_exit(Collider& other) {
    // Goes straight to `swing`, so a door still opening is turned back at once and `SHObject` is
    // left alone.
    if (Auto_Close_Use && doorOpen && other.has_tag("Player")) swing(false);
}

void Grel_DynamicObject::doorOpenClose() {
    if (SHObject && b_ShowObject) SHObject->show();
    // The reference is emptied as the object is destroyed, so later calls skip both steps. With
    // both flags set, the object is shown and destroyed in the same call.
    if (SHObject && b_DestroyObject) std::exchange(SHObject, {})->destroy();
    // Only the swing waits for a resting door; the steps on `SHObject` have already been taken by
    // then.
    if (!animation().is_playing()) swing(!doorOpen);
}

void Grel_DynamicObject::swing(bool open) {
    animation().play(open ? OpenAnimation : CloseAnimation);
    play(open ? openSound : closeSound);
    // Changes as the animation begins, so `doorOpen` tells where the door is heading and not
    // whether it has arrived.
    doorOpen = open;
    log::debug("{} {}", open ? "opening" : "closing", object().path());
}

void Grel_DynamicObject::doorJammed() {
    if (hasLockAnim) animation().play(LockedAnimation);
    play(lockedSound);
    // The hint is the scene object "t_door", which has to exist for this call. The routine takes
    // it away later without holding up the caller.
    fade_in(*infoText);
    start(FadeOutInfo());
}

Routine Grel_DynamicObject::FadeOutInfo() { co_await fade_out_later(infoText); }

void Grel_DynamicObject::KeyCount_LockCheck() {
    // The test is on holding the master key and not on its uses left, so with none left this
    // branch still runs and refuses.
    if (key_Master_Use && holds_key(*Zeld_Ctrl, kMasterKey)) {
        try_master_key();
    } else if (const std::optional<KeyNumber> key = wanted_key()) {
        try_key(*key);
    } else {
        play(lockedSound);
    }
}

// The order of the list decides. A door with both `Key_B_Use` and `Key_E_Use` set asks for B
// alone, and E does not open it.
std::optional<KeyNumber> Grel_DynamicObject::wanted_key() const {
    const std::pair<bool, KeyNumber> switches[] = {
        {Key_A_Use, kKeyA},
        {Key_B_Use, kKeyB},
        {Key_C_Use, kKeyC},
        {Key_D_Use, kKeyD},
        {Key_E_Use, kKeyE},
        {Key_F_Use, kKeyF},
        {Key_Tutorial_Use, kTutorialKey},
        {Key_G_Use, kKeyG},
    };
    for (const auto& [wanted, key] : switches) {
        if (wanted) return key;
    }
    return std::nullopt;
}

// Unlocks the door but leaves it shut, unlike `try_key`, so the player has to open it as a second
// step. Three uses open three locks; the fourth attempt is refused and takes nothing off the
// count.
void Grel_DynamicObject::try_master_key() {
    if (Zeld_Ctrl->HadKeyCount < 1) {
        play(lockedSound);
        Zeld_Ctrl->HadKeyCount = 0;
        Locked = true;
        return;
    }
    KeyOpenDoor();
    --Zeld_Ctrl->HadKeyCount;
    play(DoorLockSuccessSound);
}

void Grel_DynamicObject::try_key(KeyNumber key) {
    if (!holds_key(*Zeld_Ctrl, key)) {
        play(lockedSound);
        if (UItext) TextShow_Wait();
        return;
    }
    KeyOpenDoor();
    play(DoorLockSuccessSound);
    // Only the icon goes. The key's flag stays set, so the same key still fits any other door that
    // asks for it.
    show_key_icon(*GCI_Ctrl, key, false);
    doorOpenClose();
}

// Leaves `Jammed` as it is. `wasLocked` records that the door had a lock, until `removeWasLocked`
// clears it.
void Grel_DynamicObject::KeyOpenDoor() {
    wasLocked = true;
    Locked = false;
    Free = true;
}

// Also takes one key off the count of the player's `Grel_KeyManager`, which that object must
// therefore have.
void Grel_DynamicObject::removeWasLocked() {
    wasLocked = false;
    Player->get<Grel_KeyManager>()->RemoveKey();
}

Routine Grel_DynamicObject::Wait_TextShow() {
    UItext->object().show();
    // Doors may share the label, so each refusal writes its own text again; otherwise the label
    // would keep what another door wrote last.
    UItext->text = desiredText_Kor;
    co_await seconds(kLockedNoticeTime);
    UItext->object().hide();
}

void Grel_DynamicObject::play(const Sound& sound) const {
    play_at_volume(*audioSource->get<AudioSource>(), sound, volumeSounds);
}

Animation& Grel_DynamicObject::animation() const { return *animPrefab->get<Animation>(); }

}  // namespace nw
