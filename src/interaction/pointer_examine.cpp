/*
 * Lets the mouse pick out, open, turn and put away things. `RaycastManager_Examine` highlights its
 * target and, on a press, sets `interacting` and asks the target's `InteractObject` to show its
 * model. `RotateMouse` on that model then turns it until the secondary button ends the examination
 * and clears `interacting`, which lets the ray choose targets again. The opening sound goes
 * through `ExamineAudioManager::instance`, so such a manager has to be created before the first
 * examination.
 */
#include "interaction/pointer_examine.hpp"

#include "engine/core/log.hpp"
#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera_effects.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "kits/first_person/first_person_controller.hpp"

namespace nw {
namespace {

constexpr int kExamineSound = 1;
constexpr Color kAimingRed{1, 0, 0, 1};

}  // namespace

void InteractObject::describe(Schema<InteractObject>& schema) {
    schema.add(MEMBERS(ItemName, autoTag, tagName, ExaminableObject, itemNameText, Examined, Interactable));
    schema.add(MEMBERS(MainHighlight, ExamineObject));
}

void InteractObject::on_start() {
    // Replaces any label assigned beforehand. The scene needs an object tagged "ItemName", because
    // the result is used at once.
    itemNameText = find_tagged("ItemName")->get<ui::Label>();
    MainHighlight(false);
    if (autoTag) object().set_tag(tagName);
}

Material& InteractObject::thisMat() const { return sibling<Renderer>()->own_material(); }

void InteractObject::MainHighlight(bool isHighlighted) { thisMat().set_keyword("_EMISSION", isHighlighted); }

void InteractObject::ExamineObject(bool isExamined) {
    Examined = isExamined;
    if (isExamined) {
        ExamineAudioManager::instance->InteractSound(kExamineSound);
        ExaminableObject->show();
    }
    // Written in both directions, so ending an examination blanks the name.
    itemNameText->text = isExamined ? ItemName : "";
}

void RaycastManager_Examine::describe(Schema<RaycastManager_Examine>& schema) {
    schema.add(MEMBERS(raycastedObj, rayLength, layerMaskInteract, uiCrosshair, isCrosshairActive, interacting));
    schema.add(MEMBERS(CrosshairActive, CrosshairNormal));
}

void RaycastManager_Examine::on_update() {
    const auto hit = raycast({object().position(), object().forward()}, rayLength, layerMaskInteract);
    // The flag is raised below only after a target has been stored, so `CrosshairNormal` has an
    // object to dim. Without this test, an empty ray in the first frame would reach an unset
    // `raycastedObj`.
    if (!hit && isCrosshairActive) CrosshairNormal();
    if (!hit || !hit->collider->has_tag("PickupObj")) return;

    // An open examination keeps its target, and neither the crosshair nor the highlight is set
    // anew.
    if (!interacting) {
        raycastedObj = &hit->object();
        CrosshairActive();
        isCrosshairActive = true;
    }
    if (input().went_down(Key::MouseLeft)) {
        interacting = true;
        raycastedObj->get<InteractObject>()->ExamineObject(true);
    }
}

void RaycastManager_Examine::CrosshairActive() {
    uiCrosshair->color = kAimingRed;
    raycastedObj->get<InteractObject>()->MainHighlight(true);
}

void RaycastManager_Examine::CrosshairNormal() {
    uiCrosshair->color = kWhite;
    isCrosshairActive = false;
    raycastedObj->get<InteractObject>()->MainHighlight(false);
}

void RotateMouse::describe(Schema<RotateMouse>& schema) {
    schema.add(MEMBERS(examineObject, horizontalSpeed, verticalSpeed, startPos, doOnce, raycastManager, b_RotateUsed,
                       TestLog));
}

void RotateMouse::TestLog() { log::debug("테스트 성공"); }

void RotateMouse::on_start() {
    startPos = object().local_euler();
    doOnce = false;
    // The manager is needed by `put_away`, which hands the ray its freedom back through
    // `interacting`.
    raycastManager = find_tagged("MainCamera")->get<RaycastManager_Examine>();
}

void RotateMouse::on_update() {
    if (!b_RotateUsed) return;
    // The first update of a showing restores the starting angles and raises the flag in one step,
    // so later updates keep the player's turning. `put_away` lowers it for the next showing.
    if (!std::exchange(doOnce, true)) object().set_local_euler(startPos);
    if (input().held(Key::MouseLeft)) {
        // Vertical mouse movement turns about x and horizontal about y. With a speed of 5, an axis
        // reading of 0.2 turns the model by 1 in that update.
        object().rotate({verticalSpeed * input().axis("Mouse Y"), horizontalSpeed * input().axis("Mouse X"), 0});
    } else if (input().went_down(Key::MouseRight)) {
        put_away();
    }
}

void RotateMouse::put_away() {
    examineObject->ExamineObject(false);
    doOnce = false;
    raycastManager->interacting = false;
    object().hide();
}

void ExamineAudioManager::describe(Schema<ExamineAudioManager>& schema) {
    schema.add(MEMBERS(mainAudio, interactSound, InteractSound));
}

void ExamineAudioManager::on_create() {
    mainAudio = sibling<AudioSource>();
    // The first manager created keeps the role, and a later one leaves it alone.
    if (!instance) instance = this;
}

void ExamineAudioManager::InteractSound(int audioNumber) {
    if (audioNumber == kExamineSound) mainAudio->play_one_shot(interactSound);
}

void DisableManager::describe(Schema<DisableManager>& schema) {
    schema.add(MEMBERS(crosshair, player, raycastManager, blur, DisableExamine));
}

void DisableManager::on_create() {
    if (!instance) instance = this;
}

// True frees and shows the cursor and takes the crosshair away. False reverses all three, so the
// two ways of pointing are not on at once.
void DisableManager::DisableExamine(bool disable) {
    input().cursor_locked = !disable;
    input().cursor_visible = disable;
    crosshair->set_enabled(!disable);
}

}  // namespace nw
