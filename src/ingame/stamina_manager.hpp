#pragma once

#include "engine/audio/audio_source.hpp"
#include "kits/first_person/player_movement.hpp"
#include "kits/first_person/stamina_source.hpp"

namespace nw {

namespace ui {
class Image;
class Label;
}  // namespace ui

/// On the player: stamina that running drains and rest refills, and the bar that shows it.
class Tavo_StaminaManager : public StaminaSource {
public:
    int maxStamina = 100;
    int minStamina = 0;
    int currentStamina = 100;
    int staminaToDecrease = 1;
    int staminaToIncrease = 1;
    bool useStaminaManager = true;  ///< Follows the movement's `infiniteRunning`.

    Ref<ui::Image> staminaMaster, staminaBar;
    Ref<ui::Label> staminaText;
    bool useTextToShowStamina = true;
    bool useBarToShowStamina = true;
    float timeToSmoothFillAmount = 1;
    bool hideStaminaBar = true;  ///< The bar slides to `hidePosition` while the player does not run.
    Vec3 hidePosition{-350, 500, 0};
    float timeToHideStaminaBar = 0.5F;

    bool useGaspSound = true;
    Sound gaspSound;
    float gaspVolume = 0.9F;

    static void describe(Schema<Tavo_StaminaManager>& schema);

    void DecreaseStamina();
    void IncreaseStamina();
    void IncreaseStaminaByAmount(int amount);
    float stamina_left() const override;

private:
    void on_start() override;
    void on_update() override;

    void ChangePlayerType();
    void find_gasp_source();
    void apply_limits();
    bool can_refill() const;
    void slide_bar();
    void show_stamina();
    void gasp_when_spent();

    Ref<Tavo_PlayerMovement> playerMovement;
    Ref<Object> StaminaBarUI;
    Ref<AudioSource> _audioSrc;
    PlayerType prevPlayerType = PlayerType::rigidBodyPlayer;
    Vec3 startingPos{0};
    Vec3 staminaMasterPositionV{0};
    float fillAmountV = 0;
    bool gasped_ = false;
};

}  // namespace nw
