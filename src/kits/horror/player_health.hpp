#pragma once

#include "engine/core/event.hpp"

namespace nw {

/// A plain pool of health, for things such as food to add to and take from.
class Grel_PlayerHealth : public Component {
public:
    float health = 100;
    float maxHealth = 100;
    Event on_death;

    static void describe(Schema<Grel_PlayerHealth>& schema);

    /// Neither does anything once the pool is empty.
    void ApplyDamage(float amount) { change(-amount); }
    void Heal(float amount) { change(amount); }

private:
    void change(float amount);
};

}  // namespace nw
