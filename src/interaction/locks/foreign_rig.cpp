/*
 * Switches a foreign first-person rig off and on again. `suspend` looks the rig's components up by
 * class name and keeps them in four lists, and `set_running` works from those lists alone, so
 * `resume` reaches just what the last search found.
 */
#include "interaction/locks/foreign_rig.hpp"

#include "engine/core/type_info.hpp"

namespace nw {
namespace {

List<Ref<Component>> components_of_class(std::string_view name) {
    List<Ref<Component>> found;
    for (const auto& root : root_objects()) {
        if (!root->shown()) continue;
        for (const Ref<Component>& component : root->get_all_in_children<Component>()) {
            if (component->type().name() == name) found.push_back(component);
        }
    }
    return found;
}

}  // namespace

void ForeignRig::suspend() {
    if (!isRFPS) return;
    cameraRFPS = components_of_class("SmoothMouseLook");
    weaponPivot = components_of_class("WeaponPivot");
    playerRFPS = components_of_class("InputControl");
    enemiesRFPS = components_of_class("AI");
    set_running(false);
}

void ForeignRig::set_running(bool running) const {
    for (const auto* controls : {&cameraRFPS, &weaponPivot, &playerRFPS}) {
        for (const Ref<Component>& control : *controls) {
            if (control) control->set_enabled(running);
        }
    }
    // An enemy is deactivated as a whole object, not as one component. The kept references bring
    // it back, since a new search would skip a root that is not shown.
    for (const Ref<Component>& enemy : enemiesRFPS) {
        if (enemy) enemy->object().set_active(running);
    }
}

}  // namespace nw
