#pragma once

#include "engine/core/component.hpp"

namespace nw {

class AudioSource;
class StaminaSource;

/// On the player: lets them be heard panting, the louder the less is left of the object's `StaminaSource`.
class Grel_Stamina : public Component {
public:
    Ref<AudioSource> panting;  ///< A loop that is always playing.
    float pantingVolume = 0.55F;
    float pantsBelow = 0.6F;  ///< The share of stamina.

    static void describe(Schema<Grel_Stamina>& schema);

    /// A player who is busy reading or hiding keeps quiet.
    void Busy(bool busy) { busy_ = busy; }

private:
    void on_start() override;
    void on_update() override;

    Ref<StaminaSource> stamina_;
    bool busy_ = false;
};

}  // namespace nw
