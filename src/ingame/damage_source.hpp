#pragma once

#include "engine/core/component.hpp"

namespace nw {

class Tavo_HealthManager;
class Tavo_PlayerMovement;

/// The base of everything that hurts the player.
///
/// A strike does no damage itself. It arms one hit on the player's health, which this source's clock spends a moment
/// later, so several strikes in between cost one hit, and an open dial pad can take the blow instead.
class DamageSource : public Component {
public:
    float healthDecreaseDelay = 0.5F;
    int healthToDecrease = 1;
    float timeSinceLastCall = 0;
    bool colliding = false;  ///< The clock runs. After a strike it runs for good.
    float DamageImage_StayTime = 0.1F;
    bool DamageDontRot = false;

    static void describe(Schema<DamageSource>& schema);

    /// Strikes the object named "Player".
    void DamageStart();

protected:
    /// Strikes that object, if it has a `Tavo_PlayerMovement`, and says whether it has.
    bool strike(const Object& victim);
    /// Call once a frame: spends an armed hit whenever the clock comes round.
    void tick_damage();

    /// The halves of those two, for a source that hurts without arming a hit.
    bool take_hold_of(const Object& victim);
    bool clock_comes_round();

    Ref<Tavo_PlayerMovement> playerMovement;
    Ref<Tavo_HealthManager> healthManager;
};

}  // namespace nw
