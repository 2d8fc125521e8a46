/*
 * Shows and takes back what the screen and the level say about the item under the ray. `aim_at`
 * stores the item in `raycasted_obj`, and `look_away` uses that reference to find the labels and
 * highlight it must undo.
 */
#include "engine/render/light.hpp"
#include "engine/ui/label.hpp"
#include "interaction/items/interact_object.hpp"
#include "interaction/items/markers.hpp"
#include "interaction/ray/raycast_manager.hpp"

namespace nw {
namespace {

void highlight(const Object& item, bool on) {
    // An emission component takes precedence over a light. A child light is the fallback, unless
    // `Grel_WithNoEmission` on the item opts out.
    if (const Ref<Grel_WithEmission> emission = item.get<Grel_WithEmission>()) {
        emission->rayed = on;
    } else if (const Ref<Light> light = item.get_in_children<Light>(); light && !item.get<Grel_WithNoEmission>()) {
        light->set_enabled(on);
    }
}

void show_world_labels(Grel_InteractObject& item) {
    if (!item.b_AddText_Used || item.b_Text_Used_Hide) return;
    item.show_labels(true);
    if (item.Door_2_Text_Used) {
        item.Wait_Text_ALL_Hide2();
    } else {
        item.Wait_Text_ALL_Hide();
    }
}

}  // namespace

void Grel_RaycastManager::aim_at(Object& item) {
    Grel_InteractObject& facts = *item.get<Grel_InteractObject>();
    raycasted_obj = &item;
    show_world_labels(facts);
    if (item.get_in_children<Quil_HandView>()) handImage->show();
    if (item.get_in_children<Quil_MagnifierView>()) MagnifierImage->show();
    highlight(item, true);
    FadeInteractInfoGUI = true;
    // An item not yet examined writes an empty string, which also removes the name of the item
    // before it.
    show_name(facts.Examined ? facts.ItemName : "");
    NameTextS->set_active(facts.Examined);
}

void Grel_RaycastManager::look_away() {
    NameTextS->hide();
    FadeInteractInfoGUI = false;
    // The reference stays set after looking away, because `CloseCam` and `OrtherView_Paper_hide`
    // may fall back on it.
    if (!raycasted_obj) return;
    const Grel_InteractObject& facts = *raycasted_obj->get<Grel_InteractObject>();
    if (facts.b_AddText_Used) facts.show_labels(false);
    highlight(*raycasted_obj, false);
}

void Grel_RaycastManager::show_name(const std::string& name) const { ItemNameText->get<ui::Label>()->text = name; }

}  // namespace nw
