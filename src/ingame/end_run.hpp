#pragma once

#include "ingame/zel_data_manager.hpp"
#include "ingame/zel_data_start_scene.hpp"

namespace nw {

/// Leaves the two state objects as the menu expects them. The keys that were found are kept.
inline void end_run(ZelDataManager& state, ZelDataStartScene& cut_scene) {
    state.b_GameOver = false;
    state.b_Get_Camera = false;
    state.b_Get_FlashLight = false;
    state.b_SurvivalMode = false;
    cut_scene.ThrottleSpeed = ZelDataStartScene::kCruisingThrottle;
    cut_scene.LightingEffect_Start = false;
}

}  // namespace nw
