#include "ingame/spikes.hpp"

#include "engine/physics/collider.hpp"
#include "ingame/health_manager.hpp"
#include "ingame/zel_data_manager.hpp"

namespace nw {

void Tavo_D_Spikes::on_start() { Zeld_Ctrl = ZelDataManager::find(); }

void Tavo_D_Spikes::on_collision_stay(const Collision& collision) {
    if (!Zeld_Ctrl->b_GameOver) take_hold_of(collision.other.object());
}

void Tavo_D_Spikes::on_update() {
    // A player who continues where they fell is still touching them.
    if (!Zeld_Ctrl->b_GameOver && clock_comes_round()) healthManager->DecreaseHealth(healthToDecrease);
}

}  // namespace nw
