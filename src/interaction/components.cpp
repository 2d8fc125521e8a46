#include "interaction/components.hpp"

#include "engine/core/registry.hpp"
#include "interaction/pointer_examine.hpp"
#include "interaction/triggers/jump_scares.hpp"
#include "interaction/triggers/level_devices.hpp"
#include "interaction/triggers/objects_trigger_setting.hpp"
#include "interaction/triggers/sound_triggers.hpp"
#include "interaction/triggers/tag_volumes.hpp"
#include "interaction/triggers/text_notices.hpp"

void nw::interaction::register_components(Registry& registry) {
    registry.add<Grel_Jumpscare2D, Grel_AnimatedJumpscare, Grel_SoundJumpscare, Grel_TriggerTargetSoundChange>();
    registry.add<TriggerSound_C, TriggerBGM_Change, TriggerAnimSound, TriggerSound>();
    registry.add_as<alt_scripts::TriggerAnimSound>("alt_scripts::TriggerAnimSound");
    registry.add_as<alt_scripts::TriggerSound>("alt_scripts::TriggerSound");
    registry.add<TriggerShowHide, TriggerShowHide_IF_Key, TriggerShowHide_Destroy, TriggerShowHideOrder>();
    registry.add<TriggerFireBaseEvent, TriggerResourceUnloadUnused, ObjectsTriggerSetting>();
    registry.add<TagPassColider, Teleporter, Object_Find_Controller>();
    registry.add<Tavo_D_TriggerTextShow, Tavo_D_TriggerTextShow_Update>();
    registry.add<InteractObject, RaycastManager_Examine, RotateMouse, ExamineAudioManager, DisableManager>();
}
