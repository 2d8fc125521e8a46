#pragma once

#include "engine/audio/audio_source.hpp"
#include "kits/first_person/player_movement.hpp"

namespace nw {

namespace ui {
class Image;
class Label;
}  // namespace ui

class Animator;
class GameController_InGame;
class Tavo_SpawnManager;
class ZelDataManager;

/// On the player: their health, how it is shown and felt, and the one hand-over to the controller at each death.
class Tavo_HealthManager : public Component {
public:
    int health = 100;
    int maxHealth = 100;
    int minHealth = 0;
    bool ScreenOneDamage = false;  ///< A hit is armed: see `DamageSource`.
    bool Regeneration = false;
    float RegenerationSpeed = 0;  ///< Points a second, for a player who is alive.

    bool hasFallDamage = true;
    float heightInAitWithNoDamage = 10;
    int damagePerUnitHeightInAir = 5;

    Ref<ui::Image> healthDecreaseEffect, healthDecreaseEffect_DontRot;
    bool DamageDontRot = false;  ///< Flashes the second image.
    float DamageImage_StayTime = 0.1F;
    Ref<Object> kickBack;  ///< Optional: has an `Animator` with the trigger "DoHealthDecreaseKickBack".

    bool useHealthDecreaseAudioEffects = true;
    Sound healthDecreaseAudio;
    float audioVolume = 0.87F;
    Sound HeartSound;
    Ref<AudioSource> Heart_audioSource;

    bool useTextToShowHealth = true;
    bool useBarToShowHealth = true;
    Ref<ui::Label> healthText;
    Ref<ui::Image> healthBar, healthMaster;
    float timeToSmoothFillAmount = 0.2F;

    static void describe(Schema<Tavo_HealthManager>& schema);

    void DecreaseHealth(int healthToDecrease);
    /// A loss only while a hit is armed, which it spends.
    void DecreaseHealth_OneDamage(int healthToDecrease);
    void IncreaseHealth(int healthToIncrease);

private:
    void on_start() override;
    void on_update() override;

    void ChangePlayerType();
    void prepare_to_be_hurt();
    void show_master(bool shown) const;
    void show_health();
    void set_heartbeat_speed() const;
    const Ref<ui::Image>& damage_image() const;
    void MakeDamageScreenVisible();
    void UpdatePainFade();
    void hide_damage_images() const;
    void ApplyFallDamage();
    void regenerate();
    void hand_over_death();

    Ref<Tavo_PlayerMovement> playerMovement;
    Ref<Tavo_SpawnManager> spawnManager;
    Ref<GameController_InGame> GC_InGame;
    Ref<ZelDataManager> Zeld_Ctrl;
    Ref<Animator> kickBackAnimator;
    Ref<Animator> HUD_Health;
    Ref<AudioSource> audioSource;

    PlayerType prevPLayerType = PlayerType::rigidBodyPlayer;
    bool dieCallBool = false;
    bool dead_ = false;  ///< Going home clears `b_GameOver` while the scene still runs, and is no second death.
    bool falling = false;
    float fallStartHeight = 0;
    float fillAmountV = 0;
    bool damaged = false;  ///< The flash is showing.
    Color startingColor;   ///< The flash's colour, with its working alpha.
    float colorV = 0;
    float regained_ = 0;  ///< The part of a point that regeneration has built up.
};

}  // namespace nw
