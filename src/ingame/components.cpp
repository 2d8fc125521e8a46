#include "ingame/components.hpp"

#include "engine/core/registry.hpp"
#include "ingame/player_locker_check.hpp"
#include "ingame/zel_data_manager.hpp"
#include "ingame/zel_data_start_scene.hpp"

void nw::ingame::register_components(Registry& registry) {
    registry.add<ZelDataManager, ZelDataStartScene, PlayerLockerCheck>();
}
