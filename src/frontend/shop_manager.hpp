#pragma once

#include "engine/core/component.hpp"

namespace nw {

class AndroidBackBtn_GameMenu_Manager;
class AndroidBackBtn_MainMenu_Manager;
class GameController_InGame;
class MainMenuManagerr;
class OptionManager;
class Wallet;
class ZelDataManager;

/// The values of `ShopManager::ShopStyle`.
inline constexpr int kMenuShopStyle = 0;
inline constexpr int kGameShopStyle = 1;

/// A scene's shop, on the object "ShopManagerr": its panel, its goods and the grants that fill the wallet.
class ShopManager : public Component {
public:
    static inline Held<ShopManager> instance;

    /// Tells all the panels of the scene whether they are in the menu or in the game. With any other value, whatever
    /// depends on that is left out.
    int ShopStyle = kMenuShopStyle;

    Ref<Object> IN_ShopMenu;
    Ref<Object> SelectMenu_Coin, SelectMenu_Char, SelectMenu_Page;  ///< The tabs.
    Ref<Object> FC_Max_Text01, FC_Max_Text02;                       ///< Shown once stamina can grow no further.

    Ref<ZelDataManager> Zeld_Ctrl;
    Ref<GameController_InGame> GCI_Ctrl;
    Ref<MainMenuManagerr> MMM_Ctrl;
    Ref<AndroidBackBtn_MainMenu_Manager> ADB_Main_M;
    Ref<AndroidBackBtn_GameMenu_Manager> ADB_Game_M;
    Ref<OptionManager> Option_Ctrl;

    static void describe(Schema<ShopManager>& schema);
    /// The one in the scene. Throws when there is none.
    static Ref<ShopManager> find() { return component_on<ShopManager>("ShopManagerr"); }

    /// A game scene takes the menu's style as it goes home, but has only its own panels until it is gone.
    bool in_menu() const { return ShopStyle == kMenuShopStyle && !GCI_Ctrl; }
    bool in_game() const { return ShopStyle == kGameShopStyle || (ShopStyle == kMenuShopStyle && GCI_Ctrl); }
    /// That of the scene's controller.
    Wallet wallet() const;

    void Load_ShopMenu();
    void Close_ShopMenu();
    /// Opens the shop after the no-coin notice has gone.
    void Wait_LoadShop() { start(LoadShop_Wait()); }

    void SelectMenu_Init();
    void SelectMenu_Coin_Open() { open_tab(SelectMenu_Coin); }
    void SelectMenu_Char_Open() { open_tab(SelectMenu_Char); }
    void SelectMenu_Page_Open() { open_tab(SelectMenu_Page); }

    void Btn_Coin_To_Buy_FullCharge();
    void Btn_Coin_To_Buy_staminaToDecrease_Num();
    void Btn_Coin_To_Buy_Live();
    void Btn_Coin_To_Buy_Live_x5();

    /// These four cost nothing.
    void Btn_Buy_Money_Coin(int coin_int);
    void Btn_Buy_Heart(int heart_int);
    void Battery_Num_Add();
    void staminaToDecrease_Num_Add();

    /// Loads the count of stamina upgrades.
    void staminaToDecrease_Num_Check();

private:
    void on_create() override;
    void on_start() override;

    bool has_wallet() const { return in_menu() || in_game(); }
    /// Whether a full charge would add nothing.
    bool charge_waiting() const;
    void find_partners();
    void open_tab(const Ref<Object>& tab);
    void return_to_play();
    Routine LoadShop_Wait();

    /// Tells the player when the coins do not suffice.
    bool check_funds(int price);
    void buy_hearts(int hearts, int price);
    /// Shows or hides the two notices, and says whether stamina is at its maximum.
    bool check_stamina_full();
    void add_stamina();
};

}  // namespace nw
