#pragma once

#include "engine/core/component.hpp"

namespace nw {

namespace ui {
class Label;
}

class AndroidBackBtn_GameMenu_Manager;
class Camera;
class Grel_PauseManager;
class OptionManager;
class ShopManager;
class ZelDataManager;
class ZelDataStartScene;

/// Runs a game scene from the object "GameManagerr": the intro, the HUD, death and the ways back from it, the pause and
/// quit menus and the ways out. The bodies are in the `controller_*.cpp` files, one for each group of operations below.
///
/// References marked optional may stay unset; so may those marked spare, which no operation uses.
class GameController_InGame : public Component {
public:
    using Objects = List<Ref<Object>>;

    static inline Held<GameController_InGame> instance;

    // The wallet. The `m_` counts are working copies of the stored ones.
    int best = 0;
    Ref<ui::Label> coinText, uL_coinText, uL_coinText_Shop;
    int m_coin = 0;
    Ref<ui::Label> heartText, uL_heartText;
    int m_heart = 0;
    Ref<ui::Label> clearTotalText, uL_clearTotalText;
    int m_clearTotal = 0;
    Ref<Object> PlusHeart;
    bool StartGetHeart = true;  ///< No heart is being granted right now.
    Ref<ui::Label> uL_heartcountText;

    // Panels and notices.
    Ref<Object> LoadingImage, LoadingImage_Success, LoadingImage_Fail;
    Ref<Object> ING_Pausemenu, ING_QuitMenu;
    Objects Btn_ADV_Baner;  ///< The pause menu shows one of the first four.
    bool UISelect = false;  ///< A panel covers the game.
    Ref<Object> NoInternet, NoCoin, Rester_Notice;
    Ref<Object> Btn_Shop;

    // Death and the game-over panel.
    Ref<Object> ResultMenu;
    Objects Btn_ContinueMenu;  ///< The coin continue, then the ad continue.
    Ref<Object> Btn_Adv_Continue;
    bool RestartCheck = false;  ///< The last ad continue found no network.
    int PaperCoinNumber = 50;
    Ref<ui::Label> uL_Paper_Count_Text, uL_Paper_Bonus_Text;
    float ShakeValue = 0;

    // Partners, found by name.
    Ref<ZelDataManager> Zeld_Ctrl;
    Ref<ZelDataStartScene> Zeld_StarSceneCtrl;
    Ref<OptionManager> Option_Ctrl;
    Ref<ShopManager> Shop_Ctrl;
    Ref<AndroidBackBtn_GameMenu_Manager> ADB_Game_M;
    Ref<Grel_PauseManager> pauseScript;
    Ref<Object> Player;

    // The level.
    bool b_GameEndScene = false;  ///< The ending: there is no player, no intro and no wallet to keep up.
    Ref<Object> FirstGirl;        ///< Optional, but without her the black cover never lifts.
    Objects GhostAxe;             ///< Two optional entries.
    bool GameClear_Check = false;
    Ref<Object> Player_RayCast, DoorDialPadLock123_ALONE;
    Ref<Camera> Cam_Bright;
    Ref<Object> FXBG_Cloud_Wall_Normal, FXBG_Cloud_Wall_High, FXBG_Cloud_Wall_VeryHigh;  ///< Optional.
    Ref<Object> Effect_Screen_Fog, Effect_Screen_Fog_Strong;                             ///< Optional.

    // On-screen controls.
    Objects UI_ContrSet;  ///< At least eleven: the locker view switches entry 10.
    Ref<Object> DynamicJoystick, DynamicJoystick_Collision, DynamicJoystick_StickMain, Touchpad_Area;
    Ref<Object> HandGrab_Set, RunMove_Set, SpectatorForwardVButton_GO, RunVButton_GO;
    Ref<Object> UI_Hand, UI_Magnifier, UI_Magnifier_Only, CrosshairPoint;
    Ref<Object> Rect_DynamicJoystick, rectT_Contr_Left, rectT_Contr_Right, Contr_Left_Pos, Contr_Right_Pos;

    // HUD rows and covers.
    Ref<Object> UpMenu_InGame_UI, Inven_Items_UI, HealthBar_UI, StaminaBar_UI, OxygenBar_UI, InGameTextHolder_Text;
    bool FirstInven = false;            ///< Nothing is collected yet, so closing a panel leaves the inventory hidden.
    Ref<Object> HealthBar_BlackBar_UI;  ///< The intro's letterbox.
    Ref<Object> FadePanel_UI_Black, FadePanel_UI_ALLBlack, AllBlack_Object;
    Ref<Object> Key_A_UI, Key_B_UI, Key_C_UI, Key_D_UI, Key_E_UI, Key_F_UI, Key_G_UI, PaperCheckArc_UI;

    // The camera and the flashlight. A `Button` flag is a request that the item clears when it acts on it.
    Ref<Object> Get_Camera, Camera_UI, BtnCameraZoom, CameraOn;
    Ref<Object> Get_FlashLight, FlashLight_UI, FlashOn, BatteryOn;
    Objects Camera_Photo_UI, FlashLight_Photo_UI;
    bool ButtonFL = false, ButtonFL_Reload = false, ButtonF = false, ButtonC = false, ButtonC_ZOOM = false;

    // Clue papers.
    int PaperPage = 0;
    Ref<ui::Label> Papertext, uL_Down_Paper_Count_Text;
    Objects PaperGO, PaperTableGO;  ///< Five optional entries each.
    Ref<Object> PaperTableSet;      ///< Optional.
    bool b_PaperCheckArcUI = false;
    Ref<Object> UI_PaperCheckArc;
    Objects PaperCameraUI;
    Ref<Object> Set_UI_Camera;

    // Spare.
    Ref<ui::Label> ul_LevelText;
    Ref<Object> Btn_Pause, Btn_Quit, Btn_Restart, Btn_Restart_Adv, ItemName_text, HandleCent;
    Ref<Object> CameraCtr, CameraZoomSet, FlashLightCtr, FlashLightCharge;

    static void describe(Schema<GameController_InGame>& schema);

    // controller_start.cpp
    void Brightness_Check();

    // controller_hud.cpp
    void Init_UI_ContrSet();
    void Show_UI_ContrSet();
    void Camera_N_FlashLight_UI_Hide();
    void Camera_N_FlashLight_UI_Show();
    void Camera_init();
    void FlashLight_init();
    void UI_All_Hide();
    /// Clears the screen for a panel: the controls, the text notices, the bars, the letterbox and the item HUD.
    void hide_hud_for_panel();
    /// The same for a panel that opens, which notes whether it covers play or an intro, a view or a close-up.
    void cover_hud_with_panel();
    /// Whether a panel has covered play since this was last asked. Only then may its closing bring the HUD back.
    bool take_panel_cover();
    /// Brings back what a panel cleared, except the text notices and the letterbox.
    void show_hud_after_panel();
    /// Clears the screen for a blow or the end: all but the top menu and the crosshair.
    void hide_hud_for_blackout();
    /// Undoes the shrinking of the joystick at a death.
    void restore_joystick();
    void hide_black_covers();

    // controller_items.cpp
    void CameraUI_Paper01() { open_paper(0); }
    void CameraUI_Paper02() { open_paper(1); }
    void CameraUI_Paper03() { open_paper(2); }
    void CameraUI_Paper04() { open_paper(3); }
    void CameraUI_Paper05() { open_paper(4); }
    void CameraUI_Paper_Init();
    void PaperTableSet_Show() { PaperTableSet->show(); }
    void PaperTableSet_Hide() { PaperTableSet->hide(); }
    void Set_PaperCheckArcUICheckBtn();
    void b_UI_PaperCheckArc_Show() { UI_PaperCheckArc->show(); }
    void b_UI_PaperCheckArc_Hide() { UI_PaperCheckArc->hide(); }
    void ButtonFL_Start();
    void ButtonFL_Reload_Start();
    void ButtonF_Start() { ButtonF = true; }
    void ButtonC_Start();
    void ButtonC_ZOOM_Start();

    // controller_wallet.cpp
    /// These two move a fixed amount, whatever they are given.
    void addCoin(int amount);
    void MinusCoin(int amount);
    void updateCoinText();
    void updateHeartText();
    void updateClearTotalText();
    void checkHighScore();
    void GameOver_CheckList();
    /// There are no achievements: the button only has something to call.
    void Btn_ShowAchievement() {}
    void Wait_NoCoin() { start(NoCoin_Wait()); }
    void Wait_NoInternet() { start(NoInternet_Wait()); }
    void NoCoinNotice_Hide() { NoCoin->hide(); }
    void NoInternetNotice_Hide() { NoInternet->hide(); }

    // controller_death.cpp
    void Die() { Die_NoAdv(); }
    void Die_NoAdv();
    /// A death that always shows an interstitial first.
    Routine Wait_Die_Adv();
    void Gameover_Open();
    void Gameover_Close() { ResultMenu->hide(); }

    // controller_continue.cpp
    void Continue_Restart_Game();
    void Btn_AdvShow_AdvShow_Continue_Wait();
    /// Gives the player back after a lock puzzle.
    void Init_RestGameSet();

    // controller_menus.cpp
    void Option_Show();
    void Option_Hide();
    void InPauseMenu_Open();
    void InPauseMenu_Close() { start(Wait_InPauseMenu_Close()); }
    void QuitMenu();
    void IN_Quitmenu_Open();
    void IN_Quitmenu_closed();
    void IN_QuitApp_Yes();
    void HomeScene() { start(Wait_HomeScene()); }
    void Wait_LoadingGame() { start(Loading_Game_Wait()); }
    void Wait_LoadingGame_Success() { hide_hud_for_panel(); }
    void Wait_LoadingGame_Fail() { hide_hud_for_panel(); }

    // controller_player.cpp
    void PlayerCanMove();
    /// These two stop the chaser, the first after ten seconds.
    void Wait_Pause_Game();
    void Pause_Game_HomeKey() { set_chaser_paused(true); }
    void Locker_Camera_Close();
    /// The final gate is open. Whoever opened it loads the ending.
    void EndGame_LoadScene();

private:
    struct ItemHud;

    void on_create() override;
    void on_start() override;
    void on_update() override;

    void find_panels();
    void start_level();
    Routine Wait_Start_GirlScene();

    ItemHud camera_hud();
    ItemHud flashlight_hud();
    void show_controls(bool shown);
    void show_status_bars(bool shown);
    void show_black_cover(bool shown);
    void show_hud_for_play();
    void Wait_DynamicJoystick_Scale_Change() { start(DynamicJoystick_Scale_Change_Wait()); }
    Routine DynamicJoystick_Scale_Change_Wait();

    void Init_Key();
    void PaperUI_Init();
    void PaperCameraUI_Init();
    void open_paper(int index);
    void close_paper_view();

    void load_wallet();
    void refresh_labels();
    void change_coins(int change);
    void HeartTimeCheck();
    Routine Heart_PluseShow_Wait();
    Routine NoCoin_Wait();
    Routine NoInternet_Wait();

    void play_death();
    void Adv_Count_Interstitial_Start();
    void GameOver_CoinCalc();
    void GameOver_Coin_Setting(int papers);
    void Wait_GameOVer_Menu_Open() { start(GameOVer_Menu_Open_Wait()); }
    Routine GameOVer_Menu_Open_Wait();
    void show_axe_ghosts(bool shown);

    void Continue_ADV_Restart_Game();
    void Continue_ADV_Remove_Restart_Game();
    void return_to_play();
    Routine Wait_Btn_AdvShow_Continue();
    Routine offer_ad_again();
    void Wait_NoCoinRestart() { start(NoCoinRestart_Wait()); }
    Routine NoCoinRestart_Wait();
    void Wait_Player_Hide_Off() { start(Player_Hide_Off_Wait()); }
    Routine Player_Hide_Off_Wait();

    void ADV_Baner_Init();
    void ADV_Baner_Check();
    void leave_pause_menu();
    void show_quit_menu(bool shown);
    void show_leaving_interstitial();
    Routine Wait_InPauseMenu_Open();
    Routine Wait_InPauseMenu_Close();
    Routine Wait_HomeScene();
    Routine Loading_Game_Wait();

    void set_player_hidden(bool hidden);
    void set_look_locked(bool locked);
    void set_chaser_paused(bool paused);
    void restore_health();
    /// The screen goes black and the player can neither move nor be found.
    void black_out();
    Routine Pause_Game_Wait();

    bool play_under_panel_ = false;  ///< A panel cleared the screen while the controls were up.
};

}  // namespace nw
