/*
 * Drives the real main menu by taps, the back key and ad results, and checks what it leaves in the
 * store, in the shared game state and on the screen. The NewGame tests run once for each kind of
 * build, since ads decide what a tap leads to. The MainMenu tests cover paid and skipped ads,
 * survival mode, panels, languages, brightness and labels. Most begin with open_menu, which also
 * has a rewarded ad requested, and the ones about coins start from a balance of 10.
 */
#include "engine/core/world.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/label.hpp"
#include "localisation/label_localisers.hpp"
#include "localisation/language.hpp"
#include "menu_test.hpp"

namespace nw {
namespace {

// The two builds without ads differ: only TestGame is paid free coins without watching one.
enum class Build { WithAds, AdsRemoved, TestGame };

class NewGame : public MenuTest, public testing::WithParamInterface<Build> {
protected:
    // An empty tutorial lets the test read the state the menu wrote, with nothing in the scene to
    // change it.
    NewGame() { write_asset("scenes/02_00_Tutorial.yaml", "{}"); }

    // The purchase and the test flag are set before the menu scene loads, so the menu starts with
    // them in place. Both are written in either direction, so a value from an earlier pass cannot
    // linger.
    void open_menu_of_build() {
        store().set_int("Buy_Advertisement_Del", GetParam() == Build::AdsRemoved ? 1 : 0);
        play("scene");
        state().TestGame = GetParam() == Build::TestGame;
        open_menu();
    }
};

// Ghost mode shares the easy preset except for its number and a battery drain of 0.05 instead of
// 0.1.
TEST_P(NewGame, EachDifficultyWritesItsPresetAndLeadsToTheTutorial) {
    struct Preset {
        std::string button;
        int number;
        float batteries, drain;
        int factor;
    };
    const bool ads = GetParam() == Build::WithAds;
    for (const Preset& preset : {Preset{"HardButton", 0, 1, 0.7F, 3}, Preset{"NormalButton", 1, 3, 0.35F, 2},
                                 Preset{"EasyButton", 2, 5, 0.1F, 1}, Preset{"Btn_GhostMode", 3, 5, 0.05F, 1}}) {
        SCOPED_TRACE(preset.button);
        open_menu_of_build();
        EXPECT_EQ(banner_showing(), ads);
        // Requested in each build, so that the missing ad in the other two is the menu's decision
        // and not for want of a loaded one.
        FBAdMob::RequestInterstitial();
        tap("NormalMode");
        tap(preset.button);
        play(ads ? "expect ad \n ad watch" : "expect not ad");
        play("wait 0.3 \n expect shown LoadingScreen \n until 1.5 scene 02_00_Tutorial");

        EXPECT_EQ(state().Difficulty_Num, preset.number);
        EXPECT_EQ(state().Battery_Num, preset.batteries);
        EXPECT_EQ(state().BN_DecreaseSpeed, preset.drain);
        EXPECT_EQ(state().Diff_X_Num, preset.factor);
        EXPECT_EQ(state().MaxHealth, 1);
        EXPECT_FALSE(state().b_SurvivalMode);
    }
}

// The coins are booked late: the count still shows 10 while the note is up and changes after it
// closes.
TEST_P(NewGame, FreeCoinsNeedAWatchedAdOrATestBuild) {
    open_menu_of_build();
    tap("Btn_Free_Coin");
    if (GetParam() == Build::WithAds) play("ad watch");
    play("wait 2 \n expect text Coins/Count 10");
    EXPECT_EQ(menu().m_coin, 10);
    play("wait 1.5 \n expect hidden ADV_Memo \n expect shown Btn_Free_Coin \n expect event FreeCoin");
    // A watched ad or a test build pays 100 on top of 10. With ads removed the same note and event
    // come, but the balance stays at 10.
    expect_coins(GetParam() == Build::AdsRemoved ? 10 : 110);
}

INSTANTIATE_TEST_SUITE_P(Builds, NewGame, testing::Values(Build::WithAds, Build::AdsRemoved, Build::TestGame));

using MainMenu = MenuTest;

// The watched ad first brings the balance to 110, so a later 110 shows that neither skipped ad
// paid. A rested button is hidden at 2.5 seconds and back by 6.5. Still being in the menu scene
// shows that skipping did not start ghost mode either.
TEST_F(MainMenu, ASkippedAdPaysNothingAndRestsItsButton) {
    open_menu();
    play("tap Btn_Free_Coin \n frames 2 \n ad watch \n wait 4");
    // The names are held as std::string so that the comparison below is of text and not of
    // pointers.
    for (const std::string button : {"Btn_Free_Coin", "Btn_GhostMode"}) {
        if (button == "Btn_GhostMode") tap("NormalMode");
        tap(button);
        play("ad skip \n wait 2.5 \n expect hidden " + button);
        EXPECT_TRUE(menu().AdvTimeCheck && state().AdvTime_Start);
        play("wait 4 \n expect scene 01_MenuScene \n expect hidden LoadingScreen \n expect shown " + button);
        EXPECT_FALSE(menu().AdvTimeCheck || state().AdvTime_Start);
    }
    expect_coins(110);
}

// Leaving the menu destroys the note that would have paid. The coins must arrive on the way out,
// and the 4 seconds afterwards show that they are not paid a second time.
TEST_F(MainMenu, FreeCoinsArriveOnceWhereverThePlayerGoesWhileTheNoteIsUp) {
    // The first string follows "tap " in the script and may hold further taps; the second brings
    // the player back to a menu.
    const std::pair<std::string, std::string> ways_out[] = {
        {"PrologueButton",
         "until 2 scene 01_01_Prologue \n expect stored Wyn_Coin 110 \n tap Skip \n until 5 scene 01_MenuScene"},
        {"OptionsButton \n tap Dutch \n tap ApplyLanguage", "wait 1"},
    };
    for (const auto& [taps, way_back] : ways_out) {
        SCOPED_TRACE(taps);
        store().set_int("Wyn_Coin", 10);
        open_menu();
        const Ref<MainMenuManagerr> first = &menu();
        play("tap Btn_Free_Coin \n frames 2 \n ad watch \n wait 0.3 \n expect shown ADV_Memo \n tap " + taps);
        play(way_back + "\n wait 0.3");
        // Shows that the menu really was replaced, so the balance checked next is the one the new
        // menu read.
        EXPECT_FALSE(first);
        expect_coins(110);
        play("wait 4");
        expect_coins(110);
    }
}

// Escape normally leaves survival mode, as a later test shows. Once loading has begun it must not,
// or the tutorial would start in the wrong mode.
TEST_F(MainMenu, TheBackKeyUnderTheLoadingOverlayKeepsSurvivalMode) {
    write_asset("scenes/02_00_Tutorial.yaml", "{}");
    for (const char* difficulty : {"EasyButton", "Btn_GhostMode"}) {
        SCOPED_TRACE(difficulty);
        play("store SurvivalMode 1");
        open_menu();
        FBAdMob::RequestInterstitial();
        tap("Btn_SurvivalMode");
        play(std::string("tap ") + difficulty + " \n until 1 ad \n ad watch \n frames 2 \n key Escape \n wait 0.3");
        play("expect shown LoadingScreen \n key Escape");
        play("until 1.5 scene 02_00_Tutorial");
        EXPECT_TRUE(state().b_SurvivalMode);
    }
}

TEST_F(MainMenu, FreeCoinsSayWhenThereIsNoNetwork) {
    open_menu();
    play("device network off");
    tap("Btn_Free_Coin");
    play("expect not ad \n expect shown NoInternet \n wait 4 \n expect hidden NoInternet");
    expect_coins(10);
}

// The menu is opened again after the store changes, because it chooses between the two buttons as
// it loads.
TEST_F(MainMenu, SurvivalModeOpensAfterAnEscapeAndTheBackKeyLeavesIt) {
    open_menu();
    play("expect hidden Btn_SurvivalMode \n expect shown Btn_SurvivalMode_Off \n store SurvivalMode 1");
    open_menu();
    tap("Btn_SurvivalMode");
    EXPECT_TRUE(state().b_SurvivalMode);
    play("expect event SurvivalGameStart \n key Escape");
    EXPECT_FALSE(state().b_SurvivalMode);
}

// Time must run again after each panel closes. Escape on the quit panel only closes it, so no quit
// is requested until Quit itself is tapped.
TEST_F(MainMenu, TheBackKeyClosesEveryPanel) {
    open_menu();
    for (const auto& [button, panel] : {std::pair{"GiftReady", "IN_BonusMenu"},
                                        {"NormalMode", "Difficulty_Button"},
                                        {"ShopButton", "IN_ShopMenu"},
                                        {"OptionsButton", "IN_OptionMenu"},
                                        {"CreditsButton", "Credits_OBJ"},
                                        {"ShareButton", "IN_ShareAppMenu"},
                                        {"MoreAppsButton", "MoreAppMenu"},
                                        {"Btn_Power", "ING_QuitMenu"}}) {
        tap(button);
        play(fmt::format("expect shown {0} \n key Escape \n wait 0.3 \n expect hidden {0} \n expect timescale 1",
                         panel));
    }
    EXPECT_FALSE(world().quit_requested());
    play("tap Btn_Power \n wait 0.3 \n expect timescale 0 \n tap Quit");
    EXPECT_TRUE(world().quit_requested());
}

TEST_F(MainMenu, EachFlagStoresItsCodeAndIsMarkedAlone) {
    open_menu();
    tap("OptionsButton");
    // Joins the names of all marked flags, so two marks or none cannot equal a single language
    // name.
    const auto marked = [&] {
        std::string names;
        for (const auto& flag : object("Flags").children()) {
            if (flag->find_child("Mark")->active()) names += flag->name();
        }
        return names;
    };
    for (int code = 0; code < kLanguageCount; ++code) {
        const std::string name(language_name(static_cast<Language>(code)));
        tap("Flags/" + name);
        EXPECT_EQ(stored_language_code(), code);
        EXPECT_EQ(marked(), name);
    }
    // These codes go into the store directly and LanguageChange reads them back. Codes outside the
    // list still mark one flag: 99 gives Dutch and -1 gives English.
    for (const auto& [code, mark] : {std::pair{99, "Dutch"}, {17, "English"}, {5, "Portuguese"}, {-1, "English"}}) {
        store().set_int(kLanguageKey, code);
        menu().LanguageChange();
        EXPECT_EQ(marked(), mark);
    }
}

TEST_F(MainMenu, TheBrightnessNoticeOpensWithTheStoredLevelMarked) {
    for (const auto& [stored, marked] : {std::pair{2, "Dim"}, {3, "Bright"}, {7, "Dark"}}) {
        store().set_int("Wyn_Brightness", stored);
        // Loads the scene itself, because open_menu would dismiss the notice. A stored 7 matches
        // no level and falls back to Dark.
        play("scene 01_MenuScene \n wait 0.3 \n expect shown Notice_Brightness");
        for (const char* level : {"Dark", "Dim", "Bright"}) {
            EXPECT_EQ(object(fmt::format("Levels/{}/Mark", level)).active(), level == std::string(marked)) << level;
        }
    }
}

TEST_F(MainMenu, TouchEffectsRemoveThemselves) {
    open_menu();
    tap_at({700, 400});
    play("expect shown touch(Clone) \n wait 1.5 \n expect gone touch(Clone)");
}

/// A scene gives a label both a row and that row's English text, so a wrong row shows here.
TEST_F(MainMenu, LabelsNameTheRowOfTheirEnglishText) {
    for (const char* file : {"01_MenuScene", "00_SplashScene", "01_01_Prologue", "05_Result"}) {
        play("scene");
        // No frame is run before the texts are read, so they are compared as the scene gave them.
        scenes().load_now(file);
        int checked = 0;
        for (const auto& root : root_objects()) {
            for (const auto& localiser : root->get_all_in_children<Simple_Text_LangChange_Obj>(Hidden::Include)) {
                const std::string& written = localiser->sibling<ui::Label>()->text;
                if (written.empty()) continue;
                EXPECT_EQ(written, Lang_Lookup("MenuTextData", localiser->mTextIndex, Language::English))
                    << localiser->object().path();
                ++checked;
            }
        }
        // Without this, a scene in which no label was found would pass unnoticed.
        EXPECT_GT(checked, 0) << file;
    }
}

}  // namespace
}  // namespace nw
