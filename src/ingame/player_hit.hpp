#pragma once

#include "ingame/damage_source.hpp"

namespace nw {

/// On the player: feels the axe ghosts' weapons.
class Druv_PlayerHit : public DamageSource {
public:
    bool b_Mavgame_Used = false;  ///< A blow costs health. Otherwise the shooter on "Camera" only shows it.

    static void describe(Schema<Druv_PlayerHit>& schema);

    void Detonate() { DamageStart(); }

private:
    void on_start() override { MainCam = find("Camera"); }
    void on_update() override { tick_damage(); }
    void on_trigger_enter(Collider& other) override;

    Ref<Object> MainCam;
};

}  // namespace nw
