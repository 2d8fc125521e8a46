/*
 * Drives the ray: each update casts it, refreshes the aiming display, runs the tag tests and then
 * handles the paper note. `on_start` looks up the player, the name label and the two managers that
 * the other steps use without searching again. The casting, sound and icon helpers at the end are
 * shared by those steps.
 */
#include "interaction/ray/raycast_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/schema.hpp"
#include "engine/physics/physics.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/visibility.hpp"
#include "ingame/zel_data_manager.hpp"
#include "interaction/hints.hpp"
#include "interaction/items/interact_object.hpp"
#include "interaction/sounds.hpp"

namespace nw {

void Grel_RaycastManager::describe(Schema<Grel_RaycastManager>& schema) {
    schema.add(MEMBERS(distance, layerMaskInteract, layerMaskWalls));
    schema.add(MEMBERS(KeyTag, FlashlightTag, FlashlightBatteryTag, DoorTag, DoorPTTag, TelecameraTag, LampTag,
                       ExamineTag, PlayAudioTag, SecurityCamTag, FoodTag, BombTag, BombDoorTag, ShowItemTag, PaperTag,
                       CrabItemTag));
    schema.add(MEMBERS(KeyPickup, GeneralPickup, PaperPickup, ExaminedReveal, CantPickup, pickupVolume, revealVolume,
                       RevealWait));
    schema.add(MEMBERS(NameTextS, handImage, MagnifierImage, Frame_Com_Button, Frame_Paper_Button, FullWindowCollision,
                       targetPaperNote, OnTagPaper));
    schema.add(MEMBERS(b_InteractionHand, b_InteractionDetail, OnTagFood, FadeInteractInfoGUI, hasHBob, hasPeak));
    schema.add(MEMBERS(raycasted_obj, doorRaycasted, doorPTRaycasted, RaycastedLamp, RaycastedExamineObj));
    schema.add(MEMBERS(ExaminingObject, ReadingPaper, UsingSecurityCam, UsingShowItem));
    schema.add(MEMBERS(InteractionHand_Use, InteractionHand_Not_Use, InteractionDetail_Use, InteractionDetail_Not_Use));
    schema.add(MEMBERS(OrtherView_hide, OrtherView_Paper_hide, OrtherView_Paper_Only_Mag_hide, CloseCam));
}

void Grel_RaycastManager::on_start() {
    // The last scene may have ended with a view open.
    clear_views();
    // A press carried into the scene would otherwise be spent on the first thing the ray meets.
    b_InteractionHand = b_InteractionDetail = false;
    Zeld_Ctrl = ZelDataManager::find();
    GCI_Ctrl = component_on<GameController_InGame>("GameManagerr");
    Player = find("Player");
    ItemNameText = find("itemName");
    set_optional_active({FullWindowCollision, handImage, MagnifierImage, Frame_Com_Button, Frame_Paper_Button}, false);
}

void Grel_RaycastManager::on_update() {
    // Comes before this update's aiming, so a name set by `aim_at` starts to fade in at the next
    // update.
    if (FadeInteractInfoGUI) fade_in(*ItemNameText);

    const Ray ray{object().parent()->position(), object().forward()};
    const Ref<Object> hit = cast(ray);
    // `exchange` stores the new hit and returns the old one, so a line is logged when the target
    // changes and not in every update.
    if (std::exchange(last_hit_, hit) != hit) log::debug("aiming at {}", hit ? hit->path() : "nothing");
    if (!hit) {
        look_away();
    } else if (hit->get<Grel_InteractObject>()) {
        aim_at(*hit);
    }
    // Follows the aiming because a use may destroy the item that `aim_at` works on.
    run_tag_tests(ray);
    update_paper_view();
}

Ref<Object> Grel_RaycastManager::cast(const Ray& ray) const {
    const std::optional<RayHit> hit = raycast(ray, distance, layerMaskInteract);
    // The second ray is only as long as the way to the hit. With an item at 1.5, a wall at 1.2
    // blocks it and a wall at 1.8 does not. Trigger volumes on the wall layers are ignored. A
    // blocked item and a plain miss both return an empty reference.
    if (!hit || raycast(ray, hit->distance, layerMaskWalls, Triggers::Ignore)) return {};
    return &hit->object();
}

void Grel_RaycastManager::play(const Sound& sound, float volume) const {
    // Needs an `AudioSource` on the same object.
    play_at_volume(*sibling<AudioSource>(), sound, volume);
}

void Grel_RaycastManager::show_icons(bool shown) const { set_all_active({handImage, MagnifierImage}, shown); }

}  // namespace nw
