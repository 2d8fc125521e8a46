/*
 * Turns a press of the Escape key into closing menus or switching the game's time on and off.
 * BackKeyHandler watches the key and calls on_back_key, which each component here answers in its
 * own way. The two menu managers look up their partners on creation and later close every menu
 * they know, without asking which is open.
 */
#include "frontend/back_key.hpp"

#include "engine/core/schema.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "frontend/bonus_manager.hpp"
#include "frontend/main_menu.hpp"
#include "frontend/shop_manager.hpp"
#include "ingame/game_controller.hpp"

namespace nw {

void BackKeyHandler::on_update() {
    // Asks for the press and not for the held key, so holding it down does not repeat the action.
    if (input().went_down(Key::Escape)) on_back_key();
}

void AndroidBackBtn_MainMenu_Manager::describe(Schema<AndroidBackBtn_MainMenu_Manager>& schema) {
    schema.add(MEMBERS(b_ShopMenu, b_FreeCoinMenu, b_OptionMenu, b_CreditsMenu, b_ShareMenu, b_BonusMenu, b_QuitMenu,
                       b_Newgame, b_Survival, Zeld_Ctrl, MMM_Ctrl, Shop_Ctrl, BonusM_Ctrl));
}

void AndroidBackBtn_MainMenu_Manager::on_create() {
    instance = this;
    // Replaces whatever the partner fields held before.
    find_partners();
}

void AndroidBackBtn_MainMenu_Manager::find_partners() {
    Zeld_Ctrl = ZelDataManager::find();
    MMM_Ctrl = MainMenuManagerr::find();
    BonusM_Ctrl = component_on<BonusManager>("MainManager");
    Shop_Ctrl = ShopManager::find();
}

void AndroidBackBtn_MainMenu_Manager::on_back_key() {
    // Up only while the calls below run, as the last line clears it with the other flags. The
    // calls go straight through MMM_Ctrl, Shop_Ctrl and BonusM_Ctrl, so those partners must have
    // been found.
    b_QuitMenu = true;
    MMM_Ctrl->Difficulty_Menu_Close();
    MMM_Ctrl->Credits_Close();
    MMM_Ctrl->FreeCoinStart_Hide();
    MMM_Ctrl->CloseOptionMenu_MMM();
    MMM_Ctrl->Close_ShareMenu();
    MMM_Ctrl->MoreAppMenu->hide();
    MMM_Ctrl->IN_Quitmenu_closed();
    MMM_Ctrl->BonusEffect->show();
    Shop_Ctrl->Close_ShopMenu();
    BonusM_Ctrl->BonusMenu_Close();
    b_ShopMenu = b_FreeCoinMenu = b_OptionMenu = b_CreditsMenu = b_ShareMenu = false;
    b_BonusMenu = b_QuitMenu = b_Newgame = b_Survival = false;
}

void AndroidBackBtn_GameMenu_Manager::describe(Schema<AndroidBackBtn_GameMenu_Manager>& schema) {
    schema.add(MEMBERS(b_ShopMenu, b_OptionMenu, b_PauseMenu, Zeld_Ctrl, GCI_Ctrl, Shop_Ctrl));
}

void AndroidBackBtn_GameMenu_Manager::on_create() {
    instance = this;
    Zeld_Ctrl = ZelDataManager::find();
    GCI_Ctrl = component_on<GameController_InGame>("GameManagerr");
    Shop_Ctrl = ShopManager::find();
}

void AndroidBackBtn_GameMenu_Manager::on_back_key() {
    // Likewise raised just for the duration of the closing calls.
    b_PauseMenu = true;
    GCI_Ctrl->InPauseMenu_Close();
    GCI_Ctrl->Option_Hide();
    Shop_Ctrl->Close_ShopMenu();
    b_ShopMenu = b_OptionMenu = b_PauseMenu = false;
}

void AndroidBackBtnSimple::describe(Schema<AndroidBackBtnSimple>& schema) { schema.add(MEMBERS(And_BackObj)); }

void AndroidBackBtnSimple::on_back_key() {
    And_BackObj->hide();
    // Lets time run again at normal speed, in case it was stopped while the object was showing.
    set_time_scale(1);
}

void AndroidBackBtnSingleHide::describe(Schema<AndroidBackBtnSingleHide>& schema) {
    schema.add(MEMBERS(MainPage, b_Gameover));
}

void AndroidBackBtnSingleHide::on_back_key() {
    // Normally each press flips MainPage: from true to false stops time, and the next press starts
    // it again. After b_Gameover the result is true whatever it was before, and the flag is used
    // up by that one press.
    MainPage = b_Gameover || !MainPage;
    b_Gameover = false;
    set_time_scale(MainPage ? 1 : 0);
}

}  // namespace nw
