/*
 * Enters and leaves a monitor's view, which can also be a hiding place. Entering remembers the
 * monitor, hides and holds the player and starts the camera. `CloseCam` undoes this for the
 * remembered monitor in the reverse order of hiding and holding.
 */
#include "ingame/game_controller.hpp"
#include "interaction/equipment/security_monitor.hpp"
#include "interaction/ray/raycast_manager.hpp"
#include "kits/horror/hiding.hpp"

namespace nw {
namespace {

/// Unset for a mere monitor, and for a place whose trigger volume does the hiding.
Ref<Grel_HidingZone> hiding_place_of(const Object& monitor) {
    const Ref<Grel_HidingZone> zone = monitor.get<Grel_HidingZone>();
    return zone && !zone->HaveTrigger ? zone : Ref<Grel_HidingZone>();
}

}  // namespace

void Grel_RaycastManager::toggle_monitor_view(Object& monitor) {
    if (!UsingSecurityCam) return enter_monitor_view(monitor);
    // `CloseCam` touches neither the control set nor the window collider, so this path restores
    // both itself.
    GCI_Ctrl->Show_UI_ContrSet();
    FullWindowCollision->hide();
    CloseCam();
}

void Grel_RaycastManager::enter_monitor_view(Object& monitor) {
    UsingSecurityCam = true;
    watched_monitor_ = &monitor;
    GCI_Ctrl->Init_UI_ContrSet();
    FullWindowCollision->show();
    if (const Ref<Grel_HidingZone> zone = hiding_place_of(monitor)) Player->get<Grel_Hiding>()->OnHide(zone->ShowGUI);
    hold_player(true);
    monitor.get<Grel_SecurityMonitor>()->StartCam();
}

void Grel_RaycastManager::CloseCam() {
    // Bound before `watched_monitor_` is emptied, because the camera and the hiding place are
    // still needed afterwards.
    const Object& monitor = watched_monitor_ ? *watched_monitor_ : *raycasted_obj;
    UsingSecurityCam = false;
    watched_monitor_ = {};
    monitor.get<Grel_SecurityMonitor>()->EndCam();
    hold_player(false);
    if (const Ref<Grel_HidingZone> zone = hiding_place_of(monitor)) Player->get<Grel_Hiding>()->OffHide(zone->ShowGUI);
}

}  // namespace nw
