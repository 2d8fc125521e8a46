/*
 * Checks the ways in which one scene gives way to another: the shared loader, loading pictures,
 * timed screens, a bar that loads nothing, cut-scene lighting and simple back keys. Small inline
 * scenes hold the component under test, and empty scenes serve as destinations. Timed steps are
 * bracketed by a wait and a short until, so that coming early and coming late both fail.
 */
#include "engine/render/scene_lighting.hpp"
#include "frontend/loading_screens.hpp"
#include "frontend/scene_loader.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

class SceneChanges : public GameTest {
protected:
    // The destinations hold nothing, the menu scene included, so after a change no object of
    // theirs can affect the result.
    SceneChanges() {
        for (const std::string name : {"Next", "Other", "Game", "01_MenuScene"})
            write_asset("scenes/" + name + ".yaml", "{}");
    }
};

// With the time scale at 0, the fade and the bar must run on unscaled time or the loader would
// never finish. The last wait of 3 seconds gives the ignored request for Other time to show
// itself, had it been queued.
TEST_F(SceneChanges, TheLoaderFinishesWhileTimeStandsStillAndIgnoresASecondRequest) {
    play("scene");
    set_time_scale(0);
    SceneLoader& loader = SceneLoader::Instance();
    loader.LoadScene("Next");
    loader.LoadScene("Other");
    play(R"(
        wait 0.55
        expect field SceneLoader(Clone):CanvasGroup.alpha 1
        expect not scene Next
        until 1.2 scene Next
        expect field Track/Bar:Image.fill_amount 1
        wait 0.4
        expect shown SceneLoader(Clone)
        until 0.2 hidden SceneLoader(Clone)
        wait 3
        expect scene Next
    )");
    // The same object must have outlived the scene change.
    EXPECT_EQ(&SceneLoader::Instance(), &loader);
}

// A failed load has to hide the loader and free it for the next request, and the current scene
// stays.
TEST_F(SceneChanges, TheLoaderGivesUpOnAnUnknownSceneAndWorksAfterwards) {
    play("scene Other");
    SceneLoader::Instance().LoadScene("Nowhere");
    play("until 2 hidden SceneLoader(Clone) \n expect logged Nowhere \n expect scene Other");
    SceneLoader::Instance().LoadScene("Next");
    play("until 2 scene Next");
}

// The later copy gives way, so Instance still leads to the first one.
TEST_F(SceneChanges, ASecondLoaderRemovesItself) {
    load("First: {prefab: SceneLoader}");
    load("Second: {prefab: SceneLoader}");
    play("frames 1 \n expect gone Second");
    EXPECT_EQ(SceneLoader::Instance().object().name(), "First");
}

TEST_F(SceneChanges, TheLoadingPictureWaitsToBeShownAndFollowsTheLanguage) {
    // Called while there is no picture: it must do no harm and must not be remembered, as the
    // picture still starts hidden.
    LoadingSreen::Show();
    load(R"(
        Picture:
          LoadingSreen: {LoadingImage_Eng: English, LoadingImage_Kor: Korean, LoadingImage_Jpn: Japanese}
          children: {English: {}, Korean: {}, Japanese: {}}
    )");
    play("expect hidden Picture");
    LoadingSreen::Show();
    // Exactly one variant may be shown. The first call runs before any language is stored, and a
    // code without a picture of its own, such as 9, also gives English.
    const auto expect_only = [&](const std::string& name) {
        LoadingSreen::Instance->LanguageChange();
        for (const auto& variant : object("Picture").children())
            EXPECT_EQ(variant->shown(), variant->name() == name) << name;
    };
    expect_only("English");
    for (const auto& [code, name] : {std::pair{"1", "Korean"}, {"2", "Japanese"}, {"9", "English"}}) {
        play(std::string("store Wyn_CK_Lang ") + code);
        expect_only(name);
    }
}

// The loading bar must finish between 2.4 and 2.7 seconds and the timer between 2.9 and 3.2.
TEST_F(SceneChanges, TimedScreensMoveOnByThemselves) {
    load("{Bar: {Slider: {}}, Loader: {Orn_LoadingManager2: {probar: Bar}}}");
    play("wait 2.4 \n expect not scene 01_MenuScene \n until 0.3 scene 01_MenuScene");
    load("Timer: {Ads_Start: {}}");
    play("wait 2.9 \n expect not scene Game \n until 0.3 scene Game");
}

// Nothing happens until Loading is set. The display then stays for at least 3.2 seconds and is
// gone by 3.5. Setting the flag again must fail: within a frame it is false and the display still
// hidden.
TEST_F(SceneChanges, TheBarThatLoadsNothingRunsOnlyOnce) {
    load("{Bar: {Slider: {}}, Display: {}, Fake: {Orn_LoadingManager2_Fake2: {probar: Bar, Loading_GO: Display}}}");
    play(R"(
        wait 1
        expect hidden Display
        set Fake:Orn_LoadingManager2_Fake2.Loading true
        wait 3.2
        expect shown Display
        until 0.3 hidden Display
        set Fake:Orn_LoadingManager2_Fake2.Loading true
        frames 1
        expect hidden Display
        expect field Fake:Orn_LoadingManager2_Fake2.Loading false
    )");
}

TEST_F(SceneChanges, TheCutScenesAreLitByTheBrightnessOption) {
    struct Case {
        std::string manager, brightness;
        float ambient, fog_red;
    };
    // Neighbouring cases expect different ambient and fog values, so lighting left over from the
    // case before cannot pass.
    for (const Case& lit :
         {Case{"GameStartManager", "0", 0.3389655F, 0.1568628F}, Case{"GameStartManager", "3", 0.5089655F, 0.2760784F},
          Case{"GameEndManager", "2", 0.3589655F, 0.2064706F}, Case{"GameEndManager", "4", 0.2724138F, 0.1568628F}}) {
        play("store Wyn_Brightness " + lit.brightness);
        load("Manager: {" + lit.manager + ": {}}");
        frames(1);
        EXPECT_EQ(scene_lighting().ambient_color, Color::grey(lit.ambient));
        EXPECT_EQ(scene_lighting().fog_color.r, lit.fog_red);
    }
    play("expect event GameEndScene");
}

TEST_F(SceneChanges, TheSimpleBackKeysHideAndToggle) {
    load("{Panel: {}, Simple: {AndroidBackBtnSimple: {And_BackObj: Panel}}}");
    // Time is stopped first, so that the key is seen to start it again as it hides the panel.
    set_time_scale(0);
    play("key Escape \n expect hidden Panel \n expect timescale 1");

    load("Toggle: {AndroidBackBtnSingleHide: {b_Gameover: true}}");
    // The clock already runs here, so the first press leaves it at 1. The second stops it and the
    // third starts it again.
    for (const std::string scale : {"1", "0", "1"}) play("key Escape \n expect timescale " + scale);
}

}  // namespace
}  // namespace nw
