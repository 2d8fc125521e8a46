#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// For levels in which death is no more than a setback: it holds the player still, then returns them to the start.
class Tavo_SpawnManager : public Component {
public:
    Ref<Object> spawnPoint;  ///< Unset for where the player began.
    float respawnDelay = 3;

    static void describe(Schema<Tavo_SpawnManager>& schema);

    void Die() { start(Respawn_Wait()); }

private:
    void on_start() override;
    Routine Respawn_Wait();

    Vec3 first_position_{0};
    Quat first_rotation_ = kNoRotation;
};

}  // namespace nw
