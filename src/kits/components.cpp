/*
 * Adds the components of the kits to the engine's registry, one call for each group: first person,
 * horror, touch, vehicle and paths. The classes themselves are the template arguments, which is
 * why the headers of all the kits come together here and nowhere else need to. A new component
 * needs its header above and its name in one of the lists.
 */
#include "kits/components.hpp"

#include "engine/core/registry.hpp"
#include "kits/first_person/first_person_controller.hpp"
#include "kits/first_person/footsteps.hpp"
#include "kits/first_person/head_bob.hpp"
#include "kits/first_person/player_movement.hpp"
#include "kits/first_person/spawn_manager.hpp"
#include "kits/first_person/view_rig.hpp"
#include "kits/horror/billboard.hpp"
#include "kits/horror/camera_shake.hpp"
#include "kits/horror/hiding.hpp"
#include "kits/horror/highlight.hpp"
#include "kits/horror/lamps.hpp"
#include "kits/horror/mouse_zoom.hpp"
#include "kits/horror/pause_manager.hpp"
#include "kits/horror/peek.hpp"
#include "kits/horror/player_health.hpp"
#include "kits/horror/stamina.hpp"
#include "kits/horror/ui_fade.hpp"
#include "kits/path_tween/path_tween.hpp"
#include "kits/touch/touchpad.hpp"
#include "kits/touch/virtual_button.hpp"
#include "kits/touch/virtual_joystick.hpp"
#include "kits/vehicle/vehicle_controller.hpp"

void nw::kits::register_components(Registry& registry) {
    // `GroundType` has a `describe` too, but it is a plain struct held in a list by
    // `Grel_Footsteps`, not a component, so it is not added.
    registry.add<Tavo_PlayerMovement, FirstPersonController, ViewRig, HeadBobController, Tavo_SpawnManager,
                 Grel_Footsteps, GroundZone>();
    registry.add<Grel_PauseManager, Grel_Hiding, Grel_HidingZone, Grel_CameraShake, Grel_Billboard, Grel_UIFade,
                 Grel_WithEmission, Grel_SwitchableLamp, Grel_LightFlicker, Grel_MouseZoom, Grel_Peak, Grel_Stamina,
                 Grel_PlayerHealth>();
    registry.add<Touchpad, VirtualButton, Tavo_DynamicVirtualJoystick, Tavo_StaticVirtualJoystick>();
    registry.add<VehicleController>();
    registry.add<NamedPath, PathTween>();
}
