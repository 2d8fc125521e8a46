#include "extras/components.hpp"

#include "engine/core/registry.hpp"
#include "extras/effects/destroyers.hpp"
#include "extras/effects/lights.hpp"
#include "extras/effects/materials.hpp"
#include "extras/effects/scrollers.hpp"
#include "extras/effects/shakes.hpp"
#include "extras/shooter/aiming.hpp"
#include "extras/shooter/gun.hpp"
#include "extras/shooter/player_control.hpp"
#include "extras/shooter/props.hpp"
#include "extras/widgets/data_scroll_view.hpp"
#include "extras/widgets/sorting_list.hpp"

namespace nw::extras {
namespace {

void register_effects(Registry& registry) {
    registry.add<Ulv_LightBlink, Ulv_LightBlinkTrigger, Sov_Trul_Lighting>();
    registry.add<RainMaterialParameter, LightningBoltPlay, StylePopDistortion>();
    registry.add<Drellhouse_UVW_Animated, Pim_UVAnimation, UVAnimation, UV_TextureAnimation, BackGroundController,
                 BackGroundController_UpDown>();
    registry.add<ObjectShake, ObjectShake_Pub, Orn_CameraShake>();
    registry.add<Jorc02_DeadTime, Jorm_DeadTime, AutoDestroy, Sov_Trul_ThisDestroy, Druv_Destroy, Druv_DestroyObject,
                 Pim_AutoDestruct>();
}

void register_shooter(Registry& registry) {
    registry.add<Druv_PlayerControl, Druv_Shooting>();
    registry.add<Druv_SmoothLookAT, Druv_SmoothLookAT1, Druv_CameraRotation, Druv_ComboTest, SwayWeapon, TiltWeapon>();
    registry.add<Druv_PlayerHitEffect, Druv_RotateObject, BottleSpawner, BottleExplosion, LeakFireAfterExplosion>();
}

}  // namespace

void register_components(Registry& registry) {
    register_effects(registry);
    register_shooter(registry);
    registry.add<UISortingList, UIScrollviewExtension>();
}

}  // namespace nw::extras
