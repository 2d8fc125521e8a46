/*
 * Opens and closes the view of an item's model, and reveals the item's name once it has been
 * examined long enough. `ExaminingObject` tells the toggle which way to go and the delayed reveal
 * whether to go on. `RaycastedExamineObj` keeps the item, so closing hides its model wherever the
 * ray points by then.
 */
#include "engine/core/random.hpp"
#include "ingame/game_controller.hpp"
#include "interaction/items/interact_object.hpp"
#include "interaction/ray/raycast_manager.hpp"

namespace nw {

void Grel_RaycastManager::toggle_examine_view(Object& item) {
    if (ExaminingObject) {
        close_examine_view();
    } else {
        open_examine_view(item);
    }
}

void Grel_RaycastManager::open_examine_view(Object& item) {
    RaycastedExamineObj = &item;
    ExaminingObject = true;
    take_hud_away();
    Frame_Com_Button->show();
    handImage->show();

    const Grel_InteractObject& facts = *item.get<Grel_InteractObject>();
    // The view already counts as open here, so an item without a model plays its sound and still
    // has to be closed.
    if (!facts.ExaminableObject) return play(CantPickup, 1);
    show_camera_overlay(false);
    if (!facts.Examined) start(RevealExamined());
    facts.ExaminableObject->show();
    lock_look(true);
}

void Grel_RaycastManager::close_examine_view() {
    ExaminingObject = false;
    give_hud_back();
    Frame_Com_Button->hide();
    lock_look(false);
    show_camera_overlay(true);
    if (!RaycastedExamineObj) return;
    if (const Ref<Object>& model = RaycastedExamineObj->get<Grel_InteractObject>()->ExaminableObject) model->hide();
}

void Grel_RaycastManager::OrtherView_hide() {
    close_examine_view();
    GCI_Ctrl->Touchpad_Area->show();
    b_InteractionHand = false;
}

Routine Grel_RaycastManager::RevealExamined() {
    co_await seconds(RevealWait);
    // Closing the view during the wait leaves `Examined` false, so the next opening starts the
    // wait from the beginning.
    if (!ExaminingObject) co_return;

    Grel_InteractObject& facts = *RaycastedExamineObj->get<Grel_InteractObject>();
    show_name(facts.ItemName);
    facts.Examined = true;
    play(random_of(ExaminedReveal), revealVolume);
    FadeInteractInfoGUI = true;
}

}  // namespace nw
