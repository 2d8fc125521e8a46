/*
 * A touch by a collider tagged "Weapon" either starts the inherited damage or raises a flag on the
 * camera's shooter control, as `b_Mavgame_Used` decides.
 */
#include "ingame/player_hit.hpp"

#include "engine/core/log.hpp"
#include "engine/core/schema.hpp"
#include "engine/physics/collider.hpp"
#include "extras/shooter/player_control.hpp"

namespace nw {

void Druv_PlayerHit::describe(Schema<Druv_PlayerHit>& schema) {
    schema.inherit<DamageSource>();
    schema.add(MEMBERS(b_Mavgame_Used, Detonate));
}

void Druv_PlayerHit::on_trigger_enter(Collider& other) {
    if (!other.has_tag("Weapon")) return;
    if (b_Mavgame_Used) {
        log::debug("zombie Hit");
        DamageStart();
    } else {
        // Health stays untouched on this path.
        MainCam->get<Druv_PlayerControl>()->PlayerKick = true;
    }
}

}  // namespace nw
