/*
 * Turns what the ray hits into an action, through a table that pairs a tag with an offer and a
 * use. An offer runs in each update in which the ray rests on a matching object, and shows icons
 * or notes the target. A use runs only if the offer accepts and a hand press is standing, and it
 * consumes that press. Uses work by sending messages, setting flags on other components or opening
 * a view, and the pickups end in `pocket`.
 */
#include "engine/core/random.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/zel_data_manager.hpp"
#include "interaction/doors/door.hpp"
#include "interaction/equipment/digital_camera.hpp"
#include "interaction/equipment/flashlight.hpp"
#include "interaction/items/playable_audio.hpp"
#include "interaction/locks/lock_activator.hpp"
#include "interaction/ray/raycast_manager.hpp"
#include "kits/horror/lamps.hpp"
#include "services/fb_auth.hpp"

namespace nw {
namespace {

using Self = Grel_RaycastManager;

// The tag is a pointer to a member, not a string, so the table can be constant while the
// component's tags stay editable. `use` is called without a null test, so a row may leave it out
// only if its offer returns false, as `note_food` does.
struct TagTest {
    std::string Self::*tag;
    bool (Self::*offer)(Object& hit);  ///< While the ray rests on it: shows the icons, and says if it can be used.
    void (Self::*use)(Object& hit);    ///< When the hand is pressed.
};

}  // namespace

void Grel_RaycastManager::run_tag_tests(const Ray& ray) {
    // clang-format off
    static constexpr TagTest kTests[] = {
        {&Self::KeyTag,               &Self::offer_hand,        &Self::take_key},
        {&Self::FlashlightTag,        &Self::offer_hand,        &Self::take_flashlight},
        {&Self::FlashlightBatteryTag, &Self::offer_hand,        &Self::take_battery},
        {&Self::DoorTag,              &Self::offer_door,        &Self::use_door},
        {&Self::DoorPTTag,            &Self::offer_portal_door, &Self::use_portal_door},
        {&Self::TelecameraTag,        &Self::offer_hand,        &Self::take_camera},
        {&Self::LampTag,              &Self::offer_lamp,        &Self::use_lamp},
        {&Self::ExamineTag,           &Self::offer_hand,        &Self::toggle_examine_view},
        {&Self::PlayAudioTag,         &Self::offer_hand,        &Self::use_sound_source},
        {&Self::ShowItemTag,          &Self::offer_close_up,    &Self::toggle_close_up},
        {&Self::BombTag,              &Self::offer_hand,        &Self::use_bomb},
        {&Self::BombDoorTag,          &Self::offer_hand,        &Self::use_bomb_door},
        {&Self::SecurityCamTag,       &Self::offer_hand,        &Self::toggle_monitor_view},
        {&Self::FoodTag,              &Self::note_food,         nullptr},
        {&Self::BombDoorTag,          &Self::offer_hand,        &Self::use_bomb_door},
    };
    // clang-format on

    OnTagFood = false;
    Ref<Object> hit = cast(ray);
    // Rows run from top to bottom. For a pressed hand on a key, the first row shows the hand icon,
    // the press turns from true to false, `take_key` runs and the ray is cast again. Later rows
    // test that new hit and may offer it, but with the press used up they cannot act on it.
    for (const TagTest& test : kTests) {
        if (!hit) break;
        if (!hit->has_tag(this->*test.tag) || !(this->*test.offer)(*hit)) continue;
        // Reading and clearing in one step gives one press one use. The press is left standing if
        // no row accepts the object.
        if (!std::exchange(b_InteractionHand, false)) continue;
        (this->*test.use)(*hit);
        hit = cast(ray);  // The use may have switched colliders.
    }
    if (!hit) show_icons(false);
}

bool Grel_RaycastManager::offer_hand(Object& /*hit*/) {
    handImage->show();
    return true;
}

bool Grel_RaycastManager::offer_door(Object& hit) {
    doorRaycasted = &hit;
    return offer_hand(hit);
}

bool Grel_RaycastManager::offer_portal_door(Object& hit) {
    doorPTRaycasted = &hit;
    return offer_hand(hit);
}

bool Grel_RaycastManager::offer_lamp(Object& hit) {
    // Refusing a tagged object without this component lets `use_lamp` read `isOn` with no check of
    // its own.
    if (!hit.get<Grel_SwitchableLamp>()) return false;
    RaycastedLamp = &hit;
    return offer_hand(hit);
}

bool Grel_RaycastManager::offer_close_up(Object& hit) {
    show_icons(true);
    // The magnifier is answered in the offer, because the table's `use` responds to the hand
    // alone. It goes through the same toggle as the hand, so it also closes a close-up that is
    // open.
    if (std::exchange(b_InteractionDetail, false)) toggle_close_up(hit, "ShowItem_Detail_Start");
    return true;
}

bool Grel_RaycastManager::note_food(Object& /*hit*/) {
    OnTagFood = true;
    return false;
}

void Grel_RaycastManager::take_key(Object& key) {
    // The message has to go first, since `pocket` destroys the key.
    key.send("GetKey");
    pocket(key, KeyPickup);
}

void Grel_RaycastManager::take_flashlight(Object& flashlight) {
    FBAuth::OnClickLogEvent_StringStart("FlashLightGet");
    Zeld_Ctrl->b_Get_FlashLight = true;
    GCI_Ctrl->FlashLight_init();
    Player->send("FlashLight_Init_Set");
    Player->send("HasFlashlight");
    pocket(flashlight, GeneralPickup);
}

void Grel_RaycastManager::take_battery(Object& battery) {
    FBAuth::OnClickLogEvent_StringStart("BatteryGet");
    Player->send("AddBattery");
    // With `five_battery` set, the battery stays in the level and no pickup sound is played.
    if (!Grel_Flashlight::five_battery) pocket(battery, GeneralPickup);
}

void Grel_RaycastManager::take_camera(Object& camera) {
    FBAuth::OnClickLogEvent_StringStart("CameraGet");
    Zeld_Ctrl->b_Get_Camera = true;
    GCI_Ctrl->Camera_init();
    GCI_Ctrl->BtnCameraZoom->hide();
    Player->get<Grel_DigitalCamera>()->HasCamera = true;
    Player->send("ShowPickedText");
    pocket(camera, GeneralPickup);
}

void Grel_RaycastManager::pocket(Object& item, const List<Sound>& sounds) const {
    item.destroy();
    // Played from the ray's own audio source, so the destroyed item does not cut the sound off.
    play(random_of(sounds), pickupVolume);
}

void Grel_RaycastManager::use_door(Object& leaf) {
    // The ray hits a leaf, while the door's state sits on one of its parents. `door` is a
    // reference, so the flags are read live: if "OpenDoor" sets `wasLocked`, the same press also
    // sends "removeWasLocked".
    const Grel_DynamicObject& door = *leaf.get_in_parents<Grel_DynamicObject>();
    // Each message may change what the next test finds.
    if (door.Jammed) door.object().send_upwards("doorJammed");
    if (door.Free) door.object().send_upwards("doorOpenClose");
    if (door.Locked) door.object().send_upwards("OpenDoor");
    if (door.wasLocked) door.object().send_upwards("removeWasLocked");
}

void Grel_RaycastManager::use_portal_door(Object& door) { door.send("OpenDoor_Start"); }

void Grel_RaycastManager::use_lamp(Object& lamp) {
    lamp.send(lamp.get<Grel_SwitchableLamp>()->isOn ? "SwitchOff" : "SwitchOn");
}

void Grel_RaycastManager::use_sound_source(Object& source) {
    // A press on a source that is still playing does nothing, yet it is used up.
    if (!source.get<Grel_PlayableAudio>()->isPlaying) source.send("PlaySound");
}

void Grel_RaycastManager::use_bomb(Object& bomb) {
    KeshLockActivator& lock = *bomb.get<KeshLockActivator>();
    // An ordinary lock is locked again first. With `isLocked` false, `ActivateObject` would fire
    // `winEvents` and never open the puzzle. `use_bomb_door` leaves the flag alone, so a door
    // already undone does just that.
    if (!lock.BombLock_Use) lock.isLocked = true;
    lock.ActivateObject();
}

void Grel_RaycastManager::use_bomb_door(Object& door) { door.get<KeshLockActivator>()->ActivateObject(); }

}  // namespace nw
