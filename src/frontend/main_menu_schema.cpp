/*
 * Lists the main menu's data members and methods for the engine's schema, in one function that
 * does nothing else. Data comes first: coins, hearts and their labels, then screens and buttons,
 * language images and partner components. The methods follow, grouped by subject from refreshing
 * labels to starting a game. Some entries are also used directly from C++: the option panel and
 * the shop both hide `BonusEffect` while they are open.
 */
#include "engine/core/schema.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/label.hpp"
#include "frontend/back_key.hpp"
#include "frontend/main_menu.hpp"
#include "frontend/shop_manager.hpp"

namespace nw {

// `MEMBERS` takes bare member names, so a member that is renamed or removed in the class has to be
// changed here as well.
void MainMenuManagerr::describe(Schema<MainMenuManagerr>& schema) {
    schema.add(MEMBERS(m_coin, m_heart, m_clearTotal, uL_coinText, uL_coinText_UpMenu, uL_heartText, uL_BonuscountText,
                       coinText, heartText, clearTotalText));
    schema.add(MEMBERS(IN_MainMenu, UpMenu_Lobby, NewApp, Main_Btn, Btn_Back_Lobby, Btn_Power, Normal_Game_Button,
                       Btn_SurvivalMode, Btn_SurvivalMode_Off, Difficulty_Button, Btn_GhostMode, Btn_Free_Coin,
                       AdvTimeCheck, BonusEffect, ScreenEffect));
    schema.add(MEMBERS(IN_ShareAppMenu, MoreAppMenu, ING_QuitMenu, Credits_OBJ, LoadingScreen, NoCoin, NoInternet,
                       Notice_LangChage, Notice_Brightness, FirstMenuSet, Adv_Set, ADV_Memo, Btn_ADV_Baner));
    // Seventeen images, in the same order as the `Btn_Lang_...` methods below; a further language
    // needs an entry in both lists.
    schema.add(MEMBERS(Btn_Image_Eng_On, Btn_Image_Kor_On, Btn_Image_Jpn_On, Btn_Image_Chinese, Btn_Image_Vietnamese,
                       Btn_Image_Portuguese, Btn_Image_Thai, Btn_Image_Indonesian, Btn_Image_Italian, Btn_Image_French,
                       Btn_Image_Russian, Btn_Image_German, Btn_Image_Turkish, Btn_Image_Spanish, Btn_Image_Swedish,
                       Btn_Image_Arabic, Btn_Image_Dutch));
    schema.add(MEMBERS(Zeld_Ctrl, Shop_Ctrl, ADB_Main_M));

    // `OptionManager::choose_brightness` calls `Brightness_Check` after it has stored the new
    // level.
    schema.add(MEMBERS(updateCoinText, updateHeartText, updateClearTotalText, Brightness_Check, Load_MainMenu,
                       Load_IN_MainMenu, Btn_ShowAchievement, FirstPlay_BuyButton, FreeCoin_Get));
    schema.add(MEMBERS(LanguageChange, Btn_LanguageChange, Btn_Flag_Image_Init, Btn_Lang_Eng, Btn_Lang_Kor,
                       Btn_Lang_Jpn, Btn_Lang_Chinese, Btn_Lang_Vietnamese, Btn_Lang_Portuguese, Btn_Lang_Thai,
                       Btn_Lang_Indonesian, Btn_Lang_Italian, Btn_Lang_French, Btn_Lang_Russian, Btn_Lang_German,
                       Btn_Lang_Turkish, Btn_Lang_Spanish, Btn_Lang_Swedish, Btn_Lang_Arabic, Btn_Lang_Dutch));
    // `InPause_QuitMenu_Load` is what the option manager calls when the app is sent to the
    // background in the menu, and `Wait_NoCoin` what the shop calls when the coins fall short of a
    // price.
    schema.add(MEMBERS(FirstMenuSet_Show, FirstMenuSet_Hide, Notice_Brightness_Hide,
                       Notice_Brightness_Hide_With_Firstmenu, Wait_NoCoin, Wait_NoInternet, NoCoinNotice_Hide,
                       NoInternetNotice_Hide, Credits_Open, Credits_Close, LoadOptionMenu_MMM, CloseOptionMenu_MMM,
                       MenuHide, Load_ShareMenu, Close_ShareMenu, LoadMoreAppMenu, CloseMoreAppMenu, IN_Quitmenu_Open,
                       InPause_QuitMenu_Load, IN_Quitmenu_closed, InPause_QuitMenu_Close, IN_QuitApp_Yes, QuitMenu,
                       Pause));
    schema.add(MEMBERS(Show_Adv_First, ADV_Baner_Request, ADV_Baner_Show, ADV_Rect_Baner_Request, ADV_Rect_Baner_Show,
                       ADV_Rect_Large_Baner_Request, ADV_Rect_Smart_Baner_Request, ADV_Baner_Hide, ADV_Baner_Init,
                       ADV_Baner_Check, InitADV, InitADV_ALL));
    schema.add(MEMBERS(Difficulty_Menu_Open, Difficulty_Menu_Open_Survival, Difficulty_Menu_Close, Difficulty_Hard_Play,
                       Difficulty_Normal_Play, Difficulty_Easy_Play, Difficulty_Ghost_Play, Wait_GhostMode_AD,
                       GameStart_Prologue, FreeCoinStart, Wait_Freecoin_AD, FreeCoinStart_Hide, HomeScene,
                       HomeScene_Adv));
}

}  // namespace nw
