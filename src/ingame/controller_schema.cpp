/*
 * Names the controller's fields and methods for the engine's schema, fields first and methods
 * after them, grouped by what they serve. Each name must match a declared member, so a rename in
 * the class has to be carried over here. The private note `play_under_panel_` is not listed, as it
 * matters only between the opening and closing of a panel.
 */
#include "engine/core/schema.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/label.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/zel_data_manager.hpp"
#include "ingame/zel_data_start_scene.hpp"
#include "kits/horror/pause_manager.hpp"

namespace nw {

void GameController_InGame::describe(Schema<GameController_InGame>& schema) {
    // `m_coin` mirrors the stored balance: a continue and a game over both replace it with what
    // the store returns.
    schema.add(MEMBERS(best, coinText, uL_coinText, uL_coinText_Shop, m_coin, heartText, uL_heartText, m_heart,
                       clearTotalText, uL_clearTotalText, m_clearTotal, PlusHeart, StartGetHeart, uL_heartcountText));
    // `UISelect` is true while the pause or quit menu is up.
    schema.add(MEMBERS(LoadingImage, LoadingImage_Success, LoadingImage_Fail, ING_Pausemenu, ING_QuitMenu,
                       Btn_ADV_Baner, UISelect, NoInternet, NoCoin, Rester_Notice, Btn_Shop));
    // `Btn_ContinueMenu` needs at least two entries, since survival mode hides the first two by
    // index. `PaperCoinNumber` is overwritten at game over with 50 or 100, so a value set
    // beforehand does not last.
    schema.add(MEMBERS(ResultMenu, Btn_ContinueMenu, Btn_Adv_Continue, RestartCheck, PaperCoinNumber,
                       uL_Paper_Count_Text, uL_Paper_Bonus_Text, ShakeValue));
    // `pauseScript` and `Zeld_StarSceneCtrl` are looked up again right before use, which replaces
    // whatever they held.
    schema.add(MEMBERS(Zeld_Ctrl, Zeld_StarSceneCtrl, pauseScript, Player));
    schema.add(MEMBERS(b_GameEndScene, FirstGirl, GhostAxe, GameClear_Check, Player_RayCast, DoorDialPadLock123_ALONE,
                       Cam_Bright, FXBG_Cloud_Wall_Normal, FXBG_Cloud_Wall_High, FXBG_Cloud_Wall_VeryHigh,
                       Effect_Screen_Fog, Effect_Screen_Fog_Strong));
    // `UI_ContrSet` also serves as a test: one active entry tells `cover_hud_with_panel` that play
    // was going on.
    schema.add(MEMBERS(UI_ContrSet, DynamicJoystick, DynamicJoystick_Collision, DynamicJoystick_StickMain,
                       Touchpad_Area, HandGrab_Set, RunMove_Set, SpectatorForwardVButton_GO, RunVButton_GO, UI_Hand,
                       UI_Magnifier, UI_Magnifier_Only, CrosshairPoint, Rect_DynamicJoystick, rectT_Contr_Left,
                       rectT_Contr_Right, Contr_Left_Pos, Contr_Right_Pos));
    schema.add(MEMBERS(UpMenu_InGame_UI, Inven_Items_UI, HealthBar_UI, StaminaBar_UI, OxygenBar_UI,
                       InGameTextHolder_Text, FirstInven, HealthBar_BlackBar_UI, FadePanel_UI_Black,
                       FadePanel_UI_ALLBlack, AllBlack_Object, Key_A_UI, Key_B_UI, Key_C_UI, Key_D_UI, Key_E_UI,
                       Key_F_UI, Key_G_UI, PaperCheckArc_UI));
    schema.add(MEMBERS(Get_Camera, Camera_UI, BtnCameraZoom, CameraOn, Get_FlashLight, FlashLight_UI, FlashOn,
                       BatteryOn, Camera_Photo_UI, FlashLight_Photo_UI, ButtonFL, ButtonFL_Reload, ButtonF, ButtonC,
                       ButtonC_ZOOM));
    // The order of `PaperCameraUI` matters, because `open_paper` picks the view by its index.
    schema.add(MEMBERS(PaperPage, Papertext, uL_Down_Paper_Count_Text, PaperGO, PaperTableGO, PaperTableSet,
                       b_PaperCheckArcUI, UI_PaperCheckArc, PaperCameraUI, Set_UI_Camera));
    schema.add(MEMBERS(ul_LevelText, Btn_Pause, Btn_Quit, Btn_Restart, Btn_Restart_Adv, ItemName_text, HandleCent,
                       CameraCtr, CameraZoomSet, FlashLightCtr, FlashLightCharge));

    // From here on the lists hold methods.
    schema.add(MEMBERS(Brightness_Check, Init_UI_ContrSet, Show_UI_ContrSet, Camera_N_FlashLight_UI_Hide,
                       Camera_N_FlashLight_UI_Show, Camera_init, FlashLight_init, UI_All_Hide));
    schema.add(MEMBERS(CameraUI_Paper01, CameraUI_Paper02, CameraUI_Paper03, CameraUI_Paper04, CameraUI_Paper05,
                       CameraUI_Paper_Init, PaperTableSet_Show, PaperTableSet_Hide, Set_PaperCheckArcUICheckBtn,
                       b_UI_PaperCheckArc_Show, b_UI_PaperCheckArc_Hide, ButtonFL_Start, ButtonFL_Reload_Start,
                       ButtonF_Start, ButtonC_Start, ButtonC_ZOOM_Start));
    // The two notices are listed by the calls that start them, not by their routines `NoCoin_Wait`
    // and `NoInternet_Wait`.
    schema.add(MEMBERS(addCoin, MinusCoin, updateCoinText, updateHeartText, updateClearTotalText, checkHighScore,
                       GameOver_CheckList, Btn_ShowAchievement, Wait_NoCoin, Wait_NoInternet, NoCoinNotice_Hide,
                       NoInternetNotice_Hide));
    // `Wait_Die_Adv` is itself a routine, unlike `Die_NoAdv`, which does its work in a plain call.
    schema.add(MEMBERS(Die, Die_NoAdv, Wait_Die_Adv, Gameover_Open, Gameover_Close, Continue_Restart_Game,
                       Btn_AdvShow_AdvShow_Continue_Wait, Init_RestGameSet));
    schema.add(MEMBERS(Option_Show, Option_Hide, InPauseMenu_Open, InPauseMenu_Close, QuitMenu, IN_Quitmenu_Open,
                       IN_Quitmenu_closed, IN_QuitApp_Yes, HomeScene, Wait_LoadingGame, Wait_LoadingGame_Success,
                       Wait_LoadingGame_Fail, ADV_Baner_Init, ADV_Baner_Check));
    schema.add(MEMBERS(PlayerCanMove, Wait_Pause_Game, Pause_Game_HomeKey, Locker_Camera_Close, EndGame_LoadScene));
}

}  // namespace nw
