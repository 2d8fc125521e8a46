#pragma once

#include "engine/core/component.hpp"

namespace nw {

class BonusManager;
class GameController_InGame;
class MainMenuManagerr;
class ShopManager;
class ZelDataManager;

/// Something that answers the device's back key, which a keyboard knows as Escape.
class BackKeyHandler : public Component {
private:
    void on_update() final;
    virtual void on_back_key() = 0;
};

/// Closes every panel of the main menu, open or not. It sits on the object "AndroidBackBtn".
class AndroidBackBtn_MainMenu_Manager : public BackKeyHandler {
public:
    static inline Held<AndroidBackBtn_MainMenu_Manager> instance;

    /// The panels note here that they are open.
    bool b_ShopMenu = false, b_FreeCoinMenu = false, b_OptionMenu = false, b_CreditsMenu = false, b_ShareMenu = false;
    bool b_BonusMenu = false, b_QuitMenu = false, b_Newgame = false, b_Survival = false;

    Ref<ZelDataManager> Zeld_Ctrl;
    Ref<MainMenuManagerr> MMM_Ctrl;
    Ref<ShopManager> Shop_Ctrl;
    Ref<BonusManager> BonusM_Ctrl;

    static void describe(Schema<AndroidBackBtn_MainMenu_Manager>& schema);

private:
    void on_create() override;
    void on_start() override { find_partners(); }
    void on_back_key() override;

    void find_partners();
};

/// Closes every panel of a game scene, open or not. It sits on the object "AndroidBackBtn".
class AndroidBackBtn_GameMenu_Manager : public BackKeyHandler {
public:
    static inline Held<AndroidBackBtn_GameMenu_Manager> instance;

    /// The panels note here that they are open.
    bool b_ShopMenu = false, b_OptionMenu = false, b_PauseMenu = false;

    Ref<ZelDataManager> Zeld_Ctrl;
    Ref<GameController_InGame> GCI_Ctrl;
    Ref<ShopManager> Shop_Ctrl;

    static void describe(Schema<AndroidBackBtn_GameMenu_Manager>& schema);

private:
    void on_create() override;
    void on_back_key() override;
};

/// Hides one object and lets time run.
class AndroidBackBtnSimple : public BackKeyHandler {
public:
    Ref<Object> And_BackObj;

    static void describe(Schema<AndroidBackBtnSimple>& schema);

private:
    void on_back_key() override;
};

/// Stops time and lets it run, by turns.
class AndroidBackBtnSingleHide : public BackKeyHandler {
public:
    static inline Held<AndroidBackBtnSingleHide> instance;

    bool MainPage = true;     ///< Time runs.
    bool b_Gameover = false;  ///< The next press lets time run, whatever `MainPage` says.

    static void describe(Schema<AndroidBackBtnSingleHide>& schema);

private:
    void on_create() override { instance = this; }
    void on_back_key() override;
};

}  // namespace nw
