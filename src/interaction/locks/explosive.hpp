#pragma once

#include "engine/audio/audio_source.hpp"
#include "ingame/damage_source.hpp"

namespace nw {

/// A bomb for a scene's event to set off. It throws the player back, deals one hit and removes its object.
class KeshExplosive : public DamageSource {
public:
    Ref<Object> explodeEffect;  ///< Optional: a template.
    float explodePower = 10;
    Sound explodeSound;

    static void describe(Schema<KeshExplosive>& schema);

    void Detonate();

private:
    void on_update() override;
    void land_hit();
    void throw_player() const;
    Routine remove_later();

    bool hit_landed_ = false;
};

}  // namespace nw
