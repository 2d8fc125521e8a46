/*
 * Adds the component types of the interaction code to a registry, in one function that other code
 * calls with the registry to fill. The calls run roughly by folder: ray, doors, items, equipment,
 * locks, triggers, and last the pointer-driven examine view. A new component needs its header
 * among the includes and its type in one of the calls.
 */
#include "interaction/components.hpp"

#include "engine/core/registry.hpp"
#include "interaction/doors/door.hpp"
#include "interaction/doors/portal_door.hpp"
#include "interaction/equipment/camera_zoom.hpp"
#include "interaction/equipment/digital_camera.hpp"
#include "interaction/equipment/flashlight.hpp"
#include "interaction/equipment/security_monitor.hpp"
#include "interaction/items/close_up.hpp"
#include "interaction/items/examine_rotation.hpp"
#include "interaction/items/interact_object.hpp"
#include "interaction/items/inventory.hpp"
#include "interaction/items/markers.hpp"
#include "interaction/items/memo_touch_hide.hpp"
#include "interaction/items/random_placement.hpp"
#include "interaction/locks/demo_player.hpp"
#include "interaction/locks/dial_pad.hpp"
#include "interaction/locks/explosive.hpp"
#include "interaction/locks/lock_activator.hpp"
#include "interaction/pointer_examine.hpp"
#include "interaction/ray/raycast_manager.hpp"
#include "interaction/triggers/jump_scares.hpp"
#include "interaction/triggers/level_devices.hpp"
#include "interaction/triggers/objects_trigger_setting.hpp"
#include "interaction/triggers/sound_triggers.hpp"
#include "interaction/triggers/tag_volumes.hpp"
#include "interaction/triggers/text_notices.hpp"

// Defined by its qualified name, so the compiler rejects it if it no longer matches the
// declaration in the header. The names inside are still looked up in `nw::interaction` and then in
// `nw`.
void nw::interaction::register_components(Registry& registry) {
    registry.add<Grel_RaycastManager>();
    // `Grel_Key` and `Grel_KeyManager` are declared in the header for keys, which arrives through
    // the one for doors.
    registry.add<Grel_DynamicObject, Grel_Key, Grel_KeyManager, Door_Dov_Ver, Trigger_Portal_LocknHide>();
    registry.add<Grel_InteractObject, Item_Show_Screen, Grel_ExamineRotation, Grel_PlayableAudio, Grel_Food>();
    registry.add<Quil_HandView, Quil_MagnifierView, Grel_WithNoEmission, Grel_Note, Grel_UITextManager>();
    // `Random_Item_Show` and `RandomItemShow` are two types, and both are needed here; neither is
    // a misspelling of the other.
    registry.add<Grel_SimpleInventory, MemoTouchHide, SpawnItemSet, Random_Item_Show, RandomItemShow>();
    registry.add<Grel_Flashlight, Grel_DigitalCamera, Grel_DigitalCameraZoom, Grel_BrokeCamera, Grel_SecurityMonitor>();
    registry.add<KeshLockActivator, KeshDialPad, KeshExplosive, KeshDemoPlayer_Check>();
    registry.add<Grel_Jumpscare2D, Grel_AnimatedJumpscare, Grel_SoundJumpscare, Grel_TriggerTargetSoundChange>();
    registry.add<TriggerSound_C, TriggerBGM_Change, TriggerAnimSound, TriggerSound>();
    // This type and the next share their short names with two types added just above, so they are
    // entered under a name that includes the namespace. Without it, the two of each pair could not
    // be told apart by name.
    registry.add_as<alt_scripts::TriggerAnimSound>("alt_scripts::TriggerAnimSound");
    registry.add_as<alt_scripts::TriggerSound>("alt_scripts::TriggerSound");
    registry.add<TriggerShowHide, TriggerShowHide_IF_Key, TriggerShowHide_Destroy, TriggerShowHideOrder>();
    registry.add<TriggerFireBaseEvent, TriggerResourceUnloadUnused, ObjectsTriggerSetting>();
    registry.add<TagPassColider, Teleporter, Object_Find_Controller>();
    registry.add<Tavo_D_TriggerTextShow, Tavo_D_TriggerTextShow_Update>();
    // `InteractObject` here is another type than the `Grel_InteractObject` added with the items.
    registry.add<InteractObject, RaycastManager_Examine, RotateMouse, ExamineAudioManager, DisableManager>();
}
