#pragma once

#include "engine/core/component.hpp"

namespace nw {

class BloomEffect;
class GameController_InGame;
class MainMenuManagerr;
class ShopManager;
class Touchpad;
class ZelDataManager;
struct Quality;

/// A scene's option panel, on the object "MainManager" in the menu and "GameManagerr" in the game. It applies the
/// stored options when the scene starts, and decides what opens when the app is sent to the background.
class OptionManager : public Component {
public:
    using Objects = List<Ref<Object>>;

    static inline Held<OptionManager> instance;

    bool Ingame_Used = false;  ///< The in-game controller is told while the panel covers the game.
    bool Sound = true;
    bool Vibration_Used = true;
    int VolNum = 0;  ///< 1 to 10.

    Ref<Object> IN_OptionMenu;
    Objects SountDot;  ///< Ten, lit up to the volume.
    Ref<Object> Vibration_On, Vibration_Off;
    Ref<Object> CTR_Left, CTR_Right;
    Objects GamesQuality;  ///< Low, middle, high.
    Objects ControllMove;  ///< Ten, lit up to the sensitivity.
    Ref<Object> BloomSet;
    Ref<Object> Btn_Option_Menu_Normal, Btn_Option_Menu_High, Btn_Option_Menu_VeryHigh;
    Ref<Object> Btn_Option_InGame_Normal, Btn_Option_InGame_High, Btn_Option_InGame_VeryHigh;
    Ref<Object> Sound_On;  ///< Optional: shown while sound is on.

    Ref<ZelDataManager> Zeld_Ctrl;
    Ref<ShopManager> Shop_Ctrl;
    Ref<MainMenuManagerr> MMM_Ctrl;
    Ref<GameController_InGame> GCI_Ctrl;
    Ref<Touchpad> TCKT;
    Ref<BloomEffect> FxPro_Ctrl;

    bool b_isPaused = false;
    bool b_isPaused_Show = false;         ///< A pause has been answered; the next ones open nothing.
    bool b_gamescene_pause_wait = false;  ///< The pause menu is opening.
    bool b_Homekey = false;
    bool b_HomeScene_Start = false;  ///< The way to the main menu has been taken.
    bool b_ADV_Btn = false;          ///< The shop or a store link is open.

    static void describe(Schema<OptionManager>& schema);

    /// Time stands still between these two. Closing reloads the main menu, whose texts then follow the language.
    void LoadOptionMenu();
    void CloseOptionMenu();
    void Init_Memory();

    /// Each `...Check` applies a stored option; the buttons store one and apply it.
    void SetSoundCheck();
    void SetSoundCheckBtn();

    void SetVolumeCheck();
    void VolCount01() { choose_volume(1); }
    void VolCount02() { choose_volume(2); }
    void VolCount03() { choose_volume(3); }
    void VolCount04() { choose_volume(4); }
    void VolCount05() { choose_volume(5); }
    void VolCount06() { choose_volume(6); }
    void VolCount07() { choose_volume(7); }
    void VolCount08() { choose_volume(8); }
    void VolCount09() { choose_volume(9); }
    void VolCount10() { choose_volume(10); }

    void SetVibrationCheck();
    void SetVibrationCheckBtn();

    void SetHandControlCheck();
    void SetHandControlCheckBtn();

    void InitGameQuality();
    void SetQualityCheck();
    void Btn_Quality_Low() { choose_quality(0); }
    void Btn_Quality_Mid() { choose_quality(1); }
    void Btn_Quality_High() { choose_quality(2); }

    void InitControllMove();
    void SetControllMoveCheck();
    void Btn_CTR_Sensity_01() { choose_sensitivity(1); }
    void Btn_CTR_Sensity_02() { choose_sensitivity(2); }
    void Btn_CTR_Sensity_03() { choose_sensitivity(3); }
    void Btn_CTR_Sensity_04() { choose_sensitivity(4); }
    void Btn_CTR_Sensity_05() { choose_sensitivity(5); }
    void Btn_CTR_Sensity_06() { choose_sensitivity(6); }
    void Btn_CTR_Sensity_07() { choose_sensitivity(7); }
    void Btn_CTR_Sensity_08() { choose_sensitivity(8); }
    void Btn_CTR_Sensity_09() { choose_sensitivity(9); }
    void Btn_CTR_Sensity_10() { choose_sensitivity(10); }

    /// The bloom buttons are named for the state in which they are pressed.
    void SetBloomSetCheck();
    void Btn_BloomSet_Off() { choose_bloom(true); }
    void Btn_BloomSet_On() { choose_bloom(false); }

    void Brightness_Check();
    void Btn_Brightness_Normal() { choose_brightness(1); }
    void Btn_Brightness_High() { choose_brightness(2); }
    void Btn_Brightness_VeryHigh() { choose_brightness(3); }

private:
    void on_create() override;
    void on_start() override;
    void on_app_pause(bool paused) override;

    void seed_options();
    void find_partners();
    void open_pause_panel();

    void choose_volume(int step);
    void choose_quality(int level);
    void apply_quality(int level, const Quality& settings);
    void choose_sensitivity(int level);
    void choose_bloom(bool on);
    void choose_brightness(int level);
};

}  // namespace nw
