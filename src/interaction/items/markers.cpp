/*
 * Lists the fields of three marker components for the schema. Only the food does more: at its
 * start it finds the player, its own object's interaction component and the player's health.
 */
#include "interaction/items/markers.hpp"

#include "engine/core/schema.hpp"
#include "interaction/items/interact_object.hpp"
#include "kits/horror/player_health.hpp"

namespace nw {

void Grel_Note::describe(Schema<Grel_Note>& schema) { schema.add(MEMBERS(UI_Note)); }

void Grel_UITextManager::describe(Schema<Grel_UITextManager>& schema) {
    schema.add(MEMBERS(f_Pickup, f_NegativeUse, b_Pickup, b_NegativePickup, b_NegativeUse, k_Pickup, c_Pickup,
                       c_NegativeUse, d_NegativeUse, d_ImpossibleUse));
}

void Grel_Food::describe(Schema<Grel_Food>& schema) {
    schema.add(MEMBERS(Harmful, value, Sounds, SoundVolume, interactScript, healthScript, Player));
}

void Grel_Food::on_start() {
    // This comes first because the health is taken from it below.
    Player = find("Player");
    interactScript = sibling<Grel_InteractObject>();
    healthScript = Player->get<Grel_PlayerHealth>();
}

}  // namespace nw
