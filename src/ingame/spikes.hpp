#pragma once

#include "ingame/damage_source.hpp"

namespace nw {

class ZelDataManager;

/// A solid that takes health for as long as the player touches it.
class Tavo_D_Spikes : public DamageSource {
public:
    Ref<ZelDataManager> Zeld_Ctrl;

private:
    void on_start() override;
    void on_update() override;
    void on_collision_stay(const Collision& collision) override;
    void on_collision_exit(const Collision& /*collision*/) override { colliding = false; }
};

}  // namespace nw
