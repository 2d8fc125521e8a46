/*
 * Registers the in-game component types with the engine's `Registry`, all from a single function
 * that the start-up code can call without knowing the types.
 */
#include "ingame/components.hpp"

#include "engine/core/registry.hpp"
#include "ingame/arms.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/axe_ghost.hpp"
#include "ingame/axe_ghost_body.hpp"
#include "ingame/caught_view.hpp"
#include "ingame/chaser.hpp"
#include "ingame/effect_manager.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/health_manager.hpp"
#include "ingame/player_hit.hpp"
#include "ingame/player_locker_check.hpp"
#include "ingame/result_screen.hpp"
#include "ingame/sound_manager.hpp"
#include "ingame/spikes.hpp"
#include "ingame/stamina_manager.hpp"
#include "ingame/touch_look.hpp"
#include "ingame/vehicle_input.hpp"
#include "ingame/zel_data_manager.hpp"
#include "ingame/zel_data_start_scene.hpp"

// A new in-game component has to be named in one of these lists, with its header included above.
// The grouping is by theme: data and input, game flow, health and hazards, sound and effects,
// stamina and arms, then enemies and hits.
void nw::ingame::register_components(Registry& registry) {
    registry.add<ZelDataManager, ZelDataStartScene, PlayerLockerCheck, VehicleStandardInput>();
    registry.add<GameController_InGame, ClearManager, GameResultCount>();
    registry.add<Tavo_HealthManager, Tavo_D_Spikes, Grel_Enemy, CaughtView>();
    registry.add<AudioManager, SoundManager, SoundStartPlay, EffectManager>();
    registry.add<Tavo_StaminaManager, FirstPersonExample_Cam, Grel_ArmsSelector, Grel_DisableDummyMesh>();
    registry.add<ZombieLogic, ZombieLife, ZombieBottleLookBone, AnimationSpeeds, animSpeed, Druv_PlayerHit>();
}
