/*
 * Damage and healing share one method, which clamps the pool and reports its emptying.
 */
#include "kits/horror/player_health.hpp"

#include "engine/core/schema.hpp"

namespace nw {

void Grel_PlayerHealth::describe(Schema<Grel_PlayerHealth>& schema) {
    schema.add(MEMBERS(health, maxHealth, on_death, ApplyDamage, Heal));
}

void Grel_PlayerHealth::change(float amount) {
    // This also keeps on_death from firing again.
    if (health <= 0) return;
    health = std::clamp(health + amount, 0.0F, maxHealth);
    if (health <= 0) on_death.fire();
}

}  // namespace nw
