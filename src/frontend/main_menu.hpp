#pragma once

#include <functional>

#include "engine/core/component.hpp"
#include "ingame/zel_data_manager.hpp"

namespace nw {

namespace ui {
class Label;
}

class AndroidBackBtn_MainMenu_Manager;
class ParticleSystem;
class ShopManager;
class Wallet;

/// Runs the main menu from the object "MainManager". The scene's option panel must be created before it.
/// The bodies are in the `main_menu*.cpp` files, one for each group of operations below.
class MainMenuManagerr : public Component {
public:
    using Objects = List<Ref<Object>>;

    /// The wallet's counts stay readable through this after the menu has gone.
    static inline Held<MainMenuManagerr> instance;

    int m_coin = 0, m_heart = 0, m_clearTotal = 0;
    Ref<ui::Label> uL_coinText, uL_coinText_UpMenu, uL_heartText, uL_BonuscountText;
    Ref<ui::Label> coinText, heartText, clearTotalText;  ///< Only the `update...Text` operations need these.

    // The main page.
    Ref<Object> IN_MainMenu, UpMenu_Lobby, NewApp, Main_Btn, Btn_Back_Lobby, Btn_Power;
    Ref<Object> Normal_Game_Button, Btn_SurvivalMode, Btn_SurvivalMode_Off, Difficulty_Button, Btn_GhostMode;
    Ref<Object> Btn_Free_Coin;
    bool AdvTimeCheck = false;         ///< A rewarded button is resting after an ad that paid nothing.
    Ref<Object> BonusEffect;           ///< Hidden while a panel covers the page.
    Ref<ParticleSystem> ScreenEffect;  ///< Copied to every touch. The copies must remove themselves.

    // Panels and notices.
    Ref<Object> IN_ShareAppMenu, MoreAppMenu, ING_QuitMenu, Credits_OBJ, LoadingScreen;
    Ref<Object> NoCoin, NoInternet, Notice_LangChage, Notice_Brightness;
    Objects FirstMenuSet;  ///< What the brightness notice stands in for.
    Ref<Object> Adv_Set, ADV_Memo;
    Objects Btn_ADV_Baner;  ///< The quit panel shows one of the first four.

    // The marks of the flag buttons.
    Ref<Object> Btn_Image_Eng_On, Btn_Image_Kor_On, Btn_Image_Jpn_On, Btn_Image_Chinese, Btn_Image_Vietnamese;
    Ref<Object> Btn_Image_Portuguese, Btn_Image_Thai, Btn_Image_Indonesian, Btn_Image_Italian, Btn_Image_French;
    Ref<Object> Btn_Image_Russian, Btn_Image_German, Btn_Image_Turkish, Btn_Image_Spanish, Btn_Image_Swedish;
    Ref<Object> Btn_Image_Arabic, Btn_Image_Dutch;

    // Partners, found by name.
    Ref<ZelDataManager> Zeld_Ctrl;
    Ref<ShopManager> Shop_Ctrl;
    Ref<AndroidBackBtn_MainMenu_Manager> ADB_Main_M;

    static void describe(Schema<MainMenuManagerr>& schema);
    /// The one in the scene. Throws when there is none.
    static Ref<MainMenuManagerr> find() { return component_on<MainMenuManagerr>("MainManager"); }

    // main_menu.cpp
    Wallet wallet();
    void updateCoinText();
    void updateHeartText();
    void updateClearTotalText();
    void Brightness_Check();
    /// At a point of the screen, in pixels.
    void ShowTouchFx(Vec2 inputPos);
    void Load_MainMenu();
    void Load_IN_MainMenu();
    /// There are no achievements and no starter offers: these buttons only have something to call.
    void Btn_ShowAchievement();
    void FirstPlay_BuyButton() {}
    void FreeCoin_Get() {}

    // main_menu_language.cpp. Texts that are showing keep their language until the next scene.
    void LanguageChange();
    void Btn_LanguageChange() { LanguageChange(); }
    void Btn_Flag_Image_Init();
    void Btn_Lang_Eng() { choose_language(0); }
    void Btn_Lang_Kor() { choose_language(1); }
    void Btn_Lang_Jpn() { choose_language(2); }
    void Btn_Lang_Chinese() { choose_language(3); }
    void Btn_Lang_Vietnamese() { choose_language(4); }
    void Btn_Lang_Portuguese() { choose_language(5); }
    void Btn_Lang_Thai() { choose_language(6); }
    void Btn_Lang_Indonesian() { choose_language(7); }
    void Btn_Lang_Italian() { choose_language(8); }
    void Btn_Lang_French() { choose_language(9); }
    void Btn_Lang_Russian() { choose_language(10); }
    void Btn_Lang_German() { choose_language(11); }
    void Btn_Lang_Turkish() { choose_language(12); }
    void Btn_Lang_Spanish() { choose_language(13); }
    void Btn_Lang_Swedish() { choose_language(14); }
    void Btn_Lang_Arabic() { choose_language(15); }
    void Btn_Lang_Dutch() { choose_language(16); }

    // main_menu_panels.cpp
    void FirstMenuSet_Show();
    void FirstMenuSet_Hide();
    /// The first hides the notice for this visit, the second for the rest of the launch.
    void Notice_Brightness_Hide() { Notice_Brightness->hide(); }
    void Notice_Brightness_Hide_With_Firstmenu();
    void Wait_NoCoin() { start(NoCoin_Wait()); }
    void Wait_NoInternet() { start(NoInternet_Wait()); }
    void NoCoinNotice_Hide() { NoCoin->hide(); }
    void NoInternetNotice_Hide() { NoInternet->hide(); }
    void Credits_Open();
    void Credits_Close();
    void LoadOptionMenu_MMM();
    void CloseOptionMenu_MMM();
    void MenuHide();
    void Load_ShareMenu();
    void Close_ShareMenu();
    void LoadMoreAppMenu() { open_panel(*MoreAppMenu); }
    void CloseMoreAppMenu() { close_panel(*MoreAppMenu); }
    /// Of the two ways to open the quit panel, only the first stops time.
    void IN_Quitmenu_Open();
    void InPause_QuitMenu_Load();
    void IN_Quitmenu_closed();
    void InPause_QuitMenu_Close();
    void IN_QuitApp_Yes();
    /// These two toggle.
    void QuitMenu();
    void Pause();

    // main_menu_ads.cpp
    void Show_Adv_First() { start(OpShow_Adv_First()); }
    void ADV_Baner_Request();
    void ADV_Baner_Show() { ADV_Baner_Request(); }
    void ADV_Rect_Baner_Request();
    void ADV_Rect_Baner_Show() { ADV_Rect_Baner_Request(); }
    void ADV_Rect_Large_Baner_Request();
    void ADV_Rect_Smart_Baner_Request() {}
    void ADV_Baner_Hide();
    void ADV_Baner_Init();
    void ADV_Baner_Check();
    void InitADV();
    void InitADV_ALL();

    // main_menu_flows.cpp
    void Difficulty_Menu_Open() { open_difficulties("NormalGameStart", false); }
    void Difficulty_Menu_Open_Survival() { open_difficulties("SurvivalGameStart", true); }
    void Difficulty_Menu_Close();
    void Difficulty_Hard_Play() { play_after_interstitial(ZelDataManager::kHard); }
    void Difficulty_Normal_Play() { play_after_interstitial(ZelDataManager::kNormal); }
    void Difficulty_Easy_Play() { play_after_interstitial(ZelDataManager::kEasy); }
    void Difficulty_Ghost_Play();
    void Wait_GhostMode_AD();
    void GameStart_Prologue();
    void FreeCoinStart();
    void Wait_Freecoin_AD();
    void FreeCoinStart_Hide();
    void HomeScene();
    void HomeScene_Adv();

private:
    void on_create() override;
    void on_start() override;
    void on_update() override;

    void find_partners();
    void load_wallet();
    void show_main_page();

    Objects flag_marks() const;
    void choose_language(int code);

    void open_panel(Object& panel);
    void close_panel(Object& panel);
    void close_quit_panel();
    Routine NoCoin_Wait();
    Routine NoInternet_Wait();

    void prepare_ads();
    Routine OpShow_Adv_First();

    void open_difficulties(const char* event, bool survival);
    void choose_difficulty(ZelDataManager::Difficulty difficulty);
    void play_after_interstitial(ZelDataManager::Difficulty difficulty);
    void start_ghost_game();
    Routine GameStart_Prologue_Wait();
    Routine GhostMode_AD_Wait();
    Routine Freecoin_AD_Wait();
    /// Shows a rewarded ad and calls `reward` when it has paid. Otherwise `button` rests for a while.
    Routine earn_by_ad(Ref<Object> button, std::function<void()> reward);
    void reset_rewarded_button(Object& button);
    Routine grant_free_coins();

    bool difficulty_chosen_ = false;  ///< The game starts in a moment, or when its ad has paid.
};

}  // namespace nw
