#pragma once

#include "engine/core/component.hpp"

namespace nw {

class AndroidBackBtn_MainMenu_Manager;
class ZelDataManager;

/// The main menu's free prize, on the object "MainManager". The countdown itself outlives the scene.
class BonusManager : public Component {
public:
    static inline Held<BonusManager> instance;

    Ref<Object> IN_BonusMenu;
    Ref<Object> IN_BonusMenu_Btn_Open;   ///< Shown while a prize is ready...
    Ref<Object> IN_BonusMenu_Btn_Close;  ///< ...and this while it is not.
    List<Ref<Object>> BonusItem;         ///< What each draw shows.

    Ref<ZelDataManager> Zeld_Ctrl;
    Ref<AndroidBackBtn_MainMenu_Manager> ADB_Main_M;

    static void describe(Schema<BonusManager>& schema);

    /// Opening grants the prize, and closing starts the countdown again.
    void BonusMenu_Open();
    void BonusMenu_Close();

    void BonusTimeCheck();
    void BonusBtn_Show() { show_ready(true); }
    void BonusItemCheck();
    void InitBonus_Item();

private:
    void on_create() override;
    void on_update() override { BonusTimeCheck(); }

    void show_ready(bool ready);
    void begin_countdown();
};

}  // namespace nw
