/*
 * Handles the key icons, the paper close-ups and the item buttons. Opening a paper replaces the
 * play controls with the paper view and locks the look, and `CameraUI_Paper_Init` reverses both.
 * The item button handlers log the press and raise a flag, which nothing here lowers again.
 */
#include "ingame/game_controller.hpp"
#include "ingame/visibility.hpp"
#include "services/fb_auth.hpp"

namespace nw {

void GameController_InGame::Init_Key() {
    hide_all({Key_A_UI, Key_B_UI, Key_C_UI, Key_D_UI, Key_E_UI, Key_F_UI, Key_G_UI, PaperCheckArc_UI});
}

void GameController_InGame::PaperUI_Init() {
    set_optional_active(PaperGO, false);
    set_optional_active(PaperTableGO, false);
}

void GameController_InGame::PaperCameraUI_Init() { hide_all(PaperCameraUI); }

// `index` must be a valid position in `PaperCameraUI`. Closing first leaves just one paper up when
// another was open. It also hides the hand and the magnifier, so they have to be shown after it.
void GameController_InGame::open_paper(int index) {
    close_paper_view();
    show_all({Set_UI_Camera, PaperCameraUI[index]});
    Init_UI_ContrSet();
    show_all({UI_Hand, UI_Magnifier});
    set_look_locked(true);
}

void GameController_InGame::close_paper_view() {
    PaperCameraUI_Init();
    hide_all({Set_UI_Camera, UI_Hand, UI_Magnifier, UI_Magnifier_Only});
}

void GameController_InGame::CameraUI_Paper_Init() {
    Show_UI_ContrSet();
    close_paper_view();
    set_look_locked(false);
}

void GameController_InGame::Set_PaperCheckArcUICheckBtn() {
    b_PaperCheckArcUI = !b_PaperCheckArcUI;
    UI_PaperCheckArc->set_active(b_PaperCheckArcUI);
}

void GameController_InGame::ButtonFL_Start() {
    FBAuth::OnClickLogEvent_StringStart("FlashLightUsed");
    ButtonFL = true;
}

void GameController_InGame::ButtonFL_Reload_Start() {
    FBAuth::OnClickLogEvent_StringStart("BatteryUsed");
    ButtonFL_Reload = true;
}

void GameController_InGame::ButtonC_Start() {
    FBAuth::OnClickLogEvent_StringStart("CameraGet");
    b_UI_PaperCheckArc_Hide();
    ButtonC = true;
}

void GameController_InGame::ButtonC_ZOOM_Start() {
    FBAuth::OnClickLogEvent_StringStart("CameraZoom");
    b_UI_PaperCheckArc_Hide();
    ButtonC_ZOOM = true;
}

}  // namespace nw
