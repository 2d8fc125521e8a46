/*
 * Remembers the pose the object starts in, and on Die runs a routine that stops movement, waits,
 * moves the object and lets it move again.
 */
#include "kits/first_person/spawn_manager.hpp"

#include "engine/core/schema.hpp"
#include "kits/first_person/player_movement.hpp"

namespace nw {

void Tavo_SpawnManager::describe(Schema<Tavo_SpawnManager>& schema) {
    schema.add(MEMBERS(spawnPoint, respawnDelay, Die));
}

void Tavo_SpawnManager::on_start() {
    first_position_ = object().position();
    first_rotation_ = object().rotation();
}

Routine Tavo_SpawnManager::Respawn_Wait() {
    const Ref<Tavo_PlayerMovement> movement = sibling<Tavo_PlayerMovement>();
    movement->CANMOVE = false;
    co_await seconds(respawnDelay);
    // Chosen after the wait, so the spawn point counts as it stands then.
    object().set_position(spawnPoint ? spawnPoint->position() : first_position_);
    object().set_rotation(spawnPoint ? spawnPoint->rotation() : first_rotation_);
    movement->CANMOVE = true;
}

}  // namespace nw
