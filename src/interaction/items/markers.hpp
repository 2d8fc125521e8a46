#pragma once

#include <string>

#include "engine/audio/audio_source.hpp"

/// Components that say something about their object and do nothing themselves.
namespace nw {

class Grel_InteractObject;
class Grel_PlayerHealth;

/// On an item or one of its children: aiming at it shows the hand, or the magnifier.
class Quil_HandView : public Component {};
class Quil_MagnifierView : public Component {};

/// Aiming at the item leaves its light alone.
class Grel_WithNoEmission : public Component {};

class Grel_Note : public Component {
public:
    Ref<Object> UI_Note;

    static void describe(Schema<Grel_Note>& schema);
};

/// On the player: spare wordings for the hints, whose labels take their own from the text tables.
class Grel_UITextManager : public Component {
public:
    std::string f_Pickup, f_NegativeUse;
    std::string b_Pickup, b_NegativePickup, b_NegativeUse;
    std::string k_Pickup;
    std::string c_Pickup, c_NegativeUse;
    std::string d_NegativeUse, d_ImpossibleUse;

    static void describe(Schema<Grel_UITextManager>& schema);
};

/// Food can be aimed at, but not eaten.
class Grel_Food : public Component {
public:
    bool Harmful = false;
    float value = 0;
    List<Sound> Sounds;
    float SoundVolume = 0;
    Ref<Grel_InteractObject> interactScript;
    Ref<Grel_PlayerHealth> healthScript;
    Ref<Object> Player;

    static void describe(Schema<Grel_Food>& schema);

private:
    void on_start() override;
};

}  // namespace nw
