#pragma once

#include <string>

#include "engine/audio/audio_source.hpp"
#include "interaction/equipment/flashlight_gauge.hpp"

namespace nw {

class Animation;
class GameController_InGame;
class Grel_SimpleInventory;
class Light;
class ZelDataManager;

/// On the player: the flashlight, its charge and its spare batteries. F switches it and Q reloads it; so do the HUD's
/// buttons, whose requests wait until they can be served.
class Grel_Flashlight : public Component {
public:
    static constexpr float kMaxSpares = 5;

    static inline bool five_battery = false;  ///< There is no room for another battery.

    bool hasFlashlight = false;
    bool usingFlashlight = false;  ///< It is in the hand.
    float health = 0;              ///< The charge. The gauge and reloading take 100 for full.
    float MaxHealth = 0;
    float DecreaseSpeed = 0;  ///< These two begin as the difficulty says.
    float battery_quantity = 0;
    bool WasNotCharge = false;  ///< The last request to reload found a spare.

    Ref<Light> lightSource;
    float baseIntensity = 0;
    float duration = 0.2F;  ///< The period of the flicker on a low charge.
    float alpha = 0;        ///< The charge of the last frame, which gives the light its colour.
    bool Enabled = false;   ///< The light's `Grel_LightFlicker` is used.

    Ref<Object> ArmsAnims;
    std::string WalkName, RunName, IdleName, DrawName, PutDownName;
    float DrawLenght = 0, UnDrawLenght = 0;
    bool IsWalk = false, IsRun = false, IsIdle = false, IsDraw = false, IsPutDown = false;

    Sound DrawSound, PutDownSound, ChangeBattery, NoBattery;
    float volumeSound = 0;

    static void describe(Schema<Grel_Flashlight>& schema);

    /// The flashlight's HUD has just been shown.
    void FlashLight_Init_Set();
    /// The player has picked it up, and draws it.
    void HasFlashlight();
    void AddBattery();

private:
    void on_start() override;
    void on_update() override;

    void take_bought_batteries();
    void note_full_pockets() const;
    void refuse_without_flashlight();
    void reload_on_request();
    void drain();
    void shade_light();
    void update_hud();
    void switch_on_request();
    bool switch_requested() const;
    bool hands_are_busy() const;

    void follow_gait();
    void animate_arms() const;
    Animation& arms() const;
    Routine Draw();
    Routine Putdown();
    Routine CompletePutDown();
    void set_flicker(bool on) const;
    void play(const Sound& sound) const;

    void show_hint();
    Routine FadeOutText();
    Routine FadeOutInfoFlashlight();
    Routine FadeOutInfoBattery();

    Ref<ZelDataManager> Zeld_Ctrl;
    Ref<GameController_InGame> GCI_Ctrl;
    Ref<Object> Player;
    Ref<Grel_SimpleInventory> inventoryScript;
    Ref<Object> flashlightInfo, batteryInfo, InteractText;
    FlashlightGauge gauge_;
};

}  // namespace nw
