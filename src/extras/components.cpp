/*
 * Adds the extra component classes to the caller's registry. register_components() is the one way
 * in: it runs four local helpers, one for each family of components, and then adds the debugging
 * aids and the widgets itself. No state is kept here, so the result lives wholly in the registry
 * that is passed along by reference. A new component needs its header among the includes and its
 * name in one of the lists, for nothing here finds classes by itself.
 */
#include "extras/components.hpp"

#include "engine/core/registry.hpp"
#include "extras/debug_aids.hpp"
#include "extras/effects/destroyers.hpp"
#include "extras/effects/lights.hpp"
#include "extras/effects/materials.hpp"
#include "extras/effects/scrollers.hpp"
#include "extras/effects/shakes.hpp"
#include "extras/motion/drifts.hpp"
#include "extras/motion/followers.hpp"
#include "extras/motion/scenery.hpp"
#include "extras/platformer2d/breakable.hpp"
#include "extras/platformer2d/coins.hpp"
#include "extras/platformer2d/enemy_life.hpp"
#include "extras/platformer2d/hero.hpp"
#include "extras/platformer2d/roaming_enemies.hpp"
#include "extras/platformer2d/shots.hpp"
#include "extras/platformer2d/tracking.hpp"
#include "extras/platformer2d/vocabulary.hpp"
#include "extras/platformer2d/walking_enemy.hpp"
#include "extras/platformer2d/zones.hpp"
#include "extras/shooter/aiming.hpp"
#include "extras/shooter/gun.hpp"
#include "extras/shooter/player_control.hpp"
#include "extras/shooter/props.hpp"
#include "extras/widgets/data_scroll_view.hpp"
#include "extras/widgets/sorting_list.hpp"

namespace nw::extras {
namespace {

void register_effects(Registry& registry) {
    // Their shared base Flicker is left out on purpose of the list: it draws random intensities
    // but has no update of its own, so by itself it would leave a light unchanged.
    registry.add<Ulv_LightBlink, Ulv_LightBlinkTrigger, Sov_Trul_Lighting>();
    registry.add<RainMaterialParameter, LightningBoltPlay, StylePopDistortion>();
    // UVAnimation and BackGroundController are each the base of the class that follows them, yet
    // are listed too, because each also works alone.
    registry.add<Drellhouse_UVW_Animated, Pim_UVAnimation, UVAnimation, UV_TextureAnimation, BackGroundController,
                 BackGroundController_UpDown>();
    registry.add<ObjectShake, ObjectShake_Pub, Orn_CameraShake>();
    // Jorm_DeadTime adds nothing to Jorc02_DeadTime but is a separate type, so it needs its own
    // entry.
    registry.add<Jorc02_DeadTime, Jorm_DeadTime, AutoDestroy, Sov_Trul_ThisDestroy, Druv_Destroy, Druv_DestroyObject,
                 Pim_AutoDestruct>();
}

void register_shooter(Registry& registry) {
    registry.add<Druv_PlayerControl, Druv_Shooting>();
    registry.add<Druv_SmoothLookAT, Druv_SmoothLookAT1, Druv_CameraRotation, Druv_ComboTest, SwayWeapon, TiltWeapon>();
    registry.add<Druv_PlayerHitEffect, Druv_RotateObject, BottleSpawner, BottleExplosion, LeakFireAfterExplosion>();
}

void register_motion(Registry& registry) {
    registry.add<Auto_LeftRight_Obj, Auto_UpDown_Obj, Auto_VelocityMove, SinusoidalMovinObjects, AutoMove_Trigger>();
    registry.add<Pim_Position, Pim_Scale, Pim_Rotate, Pim_AutoMove_Wait>();
    registry.add<FollowController, RotateTowards, Move, Auto_SpawnerPosColor, PassLayerCollision>();
    // This is the one class here whose name is given as a string. Mind the small letter: `Move`,
    // added just above, is a different class.
    registry.add_as<PathRunner>("move");
}

void register_platformer(Registry& registry) {
    registry
        .add<EnemyAWConst, GenerateLevelLayerAndTags, MyPlayerController, PlayerShotController, MainMenuUpdateCoins>();
    registry.add<ShootFlying, EnemyShootFlying, EnemyAutoShootController, EnemyHorizontalVerticalAutoShoot>();
    registry.add<EnemyMoveAutoScript, EnemyStatePointController, EnemyHitAndDieController, EnemyBounceWalkScript,
                 BounceTrigger, EnemyWaypointWalker>();
    registry.add<ObjectsTriggerHelper, FlashObject, LiveItem, ObjectSpawner, ObjectShowTime>();
    registry.add<SmoothCameraSize, MoveCtrVelocity, FollowMoveObjectVelocity, FollowMoveObjectTransform>();
    registry.add<FieldTopFix, Killzone, ObjectsTrigger_Simple, Next_Floor_Change, Change_Layer, Collision_Effect,
                 Teleport, Dead_Style_Trigger>();
}

}  // namespace

void register_components(Registry& registry) {
    register_effects(registry);
    register_motion(registry);
    register_shooter(registry);
    register_platformer(registry);
    // The two frame time displays are listed but not their base FrameTimeOverlay, which has no
    // update or drawing callback. Hierarchy_Select_Object_Count is listed although it is an empty
    // marker.
    registry.add<FPSDisplay, Orn_FPS_Display, SceneLoadMain, UIManager, cameraViewObject, Zoom_in,
                 Hierarchy_Select_Object_Count>();
    registry.add<UISortingList, UIScrollviewExtension>();
}

}  // namespace nw::extras
