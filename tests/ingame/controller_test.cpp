/*
 * Checks the game controller over a whole run: the intro, death and its panel, the ways to
 * continue, pausing, leaving and the wallet. Most tests enter a hall without the chaser's part in
 * the outcome, bring about a death or call a controller method, and then read the interface,
 * stored values, events and the time scale. Deaths pay out coins and may show an advertisement, so
 * the number of deaths, the papers collected and the starting coins all enter the expected sums.
 */
#include "engine/core/world.hpp"
#include "engine/render/scene_lighting.hpp"
#include "engine/store/store.hpp"
#include "frontend/main_menu.hpp"
#include "hall_test.hpp"
#include "plain_menu.hpp"

namespace nw {
namespace {

using Controller = HallTest;
using Timings = HallAtAnyRate;
INSTANTIATE_TEST_SUITE_P(Fps, Timings, testing::Values(30, 40, 60), testing::PrintToStringParamName());

// Added up, the cover lifts between 0.3 and 0.6 seconds, the letterbox between 7.8 and 8.1, and
// the controls appear between 9.8 and 10.1. W is held down almost throughout, and the unchanged
// position shows that input is ignored until then.
TEST_P(Timings, TheIntroLiftsTheCoverThenTheLetterboxThenGivesTheControls) {
    play(R"(
        scene long_hall
        wait 0.3
        expect shown FadePanel_UI_ALLBlack
        expect hidden FirstGirl
        wait 0.3
        expect hidden FadePanel_UI_ALLBlack
        expect shown FirstGirl
        hold W
        wait 7.2
        expect shown HealthBar_BlackBar_UI
        wait 0.3
        expect hidden HealthBar_BlackBar_UI
        wait 1.7
        release W
        expect hidden Touchpad
        expect position Player 0,0,0 0.05
        wait 0.3
        expect shown Touchpad
        expect shown UpMenu_InGame_UI
        expect field Player:FirstPersonExample_Cam.b_UseItemShow false
        expect event GameStartScene
        expect text Hearts 1
    )");
}

// The continue costs 500 of the 700 coins. It hides the player for 9.8 to 10.1 seconds, and the
// ghost that vanished at the death returns only after about 15, so protection ends before he is
// back. The final walk shows that the controls work again.
TEST_P(Timings, DeathOpensThePanelAfterSixSecondsAndAContinueProtectsForTen) {
    play("store Wyn_Coin 700");
    enter_empty_hall();
    play(R"(
        spawn AxeGhost
        set GameManagerr:GameController_InGame.GhostAxe[0] AxeGhost
        walk Open
        call Player:Tavo_HealthManager.DecreaseHealth 1
        wait 5.9
        expect event GameOver
        expect hidden AxeGhost
        expect hidden ResultMenu
        wait 0.2
        tap Btn_Coin_Continue
        expect stored Wyn_Coin 200
        expect field Player:Tavo_HealthManager.health 1
        wait 9.8
        expect field Player:Grel_Hiding.Hiding true
        wait 0.3
        expect field Player:Grel_Hiding.Hiding false
        wait 4.7
        expect hidden AxeGhost
        wait 0.3
        expect shown AxeGhost
        walk Corner
    )");
}

// Five papers pay 50 each, and 250 + 250 is just the price of a continue. It fails if the reward
// reaches the wallet after the price is compared.
TEST_F(Controller, TheClueRewardCountsTowardsTheContinue) {
    play("store Wyn_Coin 250");
    enter_empty_hall();
    state().Get_Paper_Count = 5;
    die();
    play(R"(
        expect text PaperCount 5
        expect text PaperBonus 250
        tap Btn_Coin_Continue
        expect hidden ResultMenu
        expect stored Wyn_Coin 0
    )");
}

// The refusal shows NoCoin and then opens the shop within 1.6 seconds. The result panel stays open
// beneath it, so the player can still continue after buying coins.
TEST_F(Controller, OneCoinShortLeadsToTheShop) {
    play("store Wyn_Coin 499");
    enter_empty_hall();
    die();
    play(R"(
        tap Btn_Coin_Continue
        expect shown NoCoin
        until 1.6 shown IN_ShopMenu
        expect hidden NoCoin
        expect shown ResultMenu
        expect stored Wyn_Coin 499
    )");
}

// Three papers at 50 make 150, doubled to 300, and the 10 coins of a fresh start bring the wallet
// to 310.
TEST_F(Controller, SurvivalPaysDoubleAndOffersNoContinue) {
    enter_empty_hall();
    state().b_SurvivalMode = true;
    state().Get_Paper_Count = 3;
    die();
    play("expect stored Wyn_Coin 310 \n expect hidden Btn_Coin_Continue \n expect hidden Btn_Adv_Continue");
}

// Three kinds of failure come before the success: no network, no loaded ad, and a skipped ad. The
// last two hide the button and bring it back within about three seconds so that it can be tapped
// again. Only the watched ad closes the panel and sends the event, and the pause menu must not
// open when the player returns from it.
TEST_F(Controller, TheAdContinueNeedsANetworkAndAWatchedAd) {
    enter_empty_hall();
    die();
    play(R"(
        device network off
        tap Btn_Adv_Continue
        expect shown NoInternet
        device network wifi

        # Nothing has loaded an ad yet; the miss requests one.
        tap Btn_Adv_Continue
        until 0.3 hidden Btn_Adv_Continue
        until 3.1 shown Btn_Adv_Continue

        tap Btn_Adv_Continue
        until 1 ad
        ad skip
        until 0.3 hidden Btn_Adv_Continue
        until 3.1 shown Btn_Adv_Continue
        expect not event AD_Continue

        tap Btn_Adv_Continue
        until 1 ad
        ad watch
        until 0.8 hidden ResultMenu
        expect event AD_Continue
        wait 3
        expect hidden ING_Pausemenu
        walk Corner
    )");
}

// With the purchase stored, the same button continues at once, and the counter that leads to
// interstitials stays at 0.
TEST_F(Controller, WithoutAdsTheContinueIsFreeAndDeathsAreNotCounted) {
    play("store Buy_Advertisement_Del 1");
    enter_empty_hall();
    die();
    play("tap Btn_Adv_Continue \n expect hidden ResultMenu \n expect not ad \n expect not event AD_Continue");
    EXPECT_EQ(state().AdvStartCount_Cur, 0);
}

TEST_F(Controller, EveryFourthDeathShowsAnInterstitial) {
    // Pays for exactly three continues at 500 each, which are needed to reach the fourth death.
    play("store Wyn_Coin 1500");
    enter_empty_hall();
    for (int death = 1; death < 4; ++death) {
        die();
        // The protection after a continue lasts ten seconds, so the next death has to wait until
        // it is over.
        play("expect not ad \n tap Btn_Coin_Continue \n wait 10.1");
    }
    // Calls the damage directly and looks for the ad within 0.2 seconds. Showing it sets the
    // counter back to 0, so the next one is again four deaths away.
    play("call Player:Tavo_HealthManager.DecreaseHealth 1 \n until 0.2 ad");
    EXPECT_EQ(state().AdvStartCount_Cur, 0);
}

TEST_F(Controller, ComingBackFromTheBackgroundPausesUntilTheBackKey) {
    enter_empty_hall();
    // With the flashlight owned, its buttons have to vanish for the pause and return afterwards.
    // The camera isn't owned, so its buttons must stay hidden when the others come back. The
    // second trip to the background shows that the pause can happen more than once.
    state().b_Get_FlashLight = true;
    play(R"(
        background
        foreground
        wait 1.9
        expect shown LoadingImage
        until 0.4 shown ING_Pausemenu
        expect timescale 0
        expect hidden Touchpad
        expect hidden FlashLight_UI
        key Escape
        until 0.2 hidden ING_Pausemenu
        expect timescale 1
        expect shown Touchpad
        expect shown FlashLight_UI
        expect hidden Camera_UI
        expect hidden CameraIcon

        background
        foreground
        until 2.3 shown ING_Pausemenu
    )");
}

TEST_F(Controller, TheBackKeyLeavesTheIntroAViewAndACloseUpAsTheyAre) {
    // Presses the back key in a state without controls and checks that it neither stops time nor
    // brings the touchpad or joystick back. The name of the state is added to a failure's message.
    const auto press_back = [&](const std::string& state) {
        SCOPED_TRACE(state);
        play("key Escape \n wait 0.3 \n expect timescale 1 \n expect hidden Touchpad \n expect hidden DynamicJoystick");
    };
    play("store Wyn_CK_Lang 0 \n scene test_ward \n frames 1");
    press_back("the black cover");
    play("expect shown FadePanel_UI_ALLBlack \n wait 1 \n expect shown HealthBar_BlackBar_UI");
    press_back("the letterbox");
    play("expect hidden UpMenu_InGame_UI \n until 10 shown Touchpad");

    play("walk Locker \n look Locker \n tap UI_Hand \n frames 2 \n expect shown Locker/View");
    press_back("the locker");
    // Here the options are opened on top of the locker's view. The back key closes them, but must
    // return to the view and not to the controls, which come back only when the player gets out.
    play("call GameManagerr:GameController_InGame.Option_Show \n key Escape \n wait 0.3 \n expect hidden Touchpad");
    play("expect shown Locker/View \n tap UI_Hand \n frames 2 \n expect shown Touchpad");

    play("walk Note \n look Note \n tap UI_Hand \n frames 2 \n expect shown CloseUpPanel");
    press_back("the close-up");
    // The player must still be held in place, or they could walk about behind the open close-up.
    play("expect field Player:Tavo_PlayerMovement.CANMOVE false \n expect shown CloseUpPanel");
}

TEST_F(Controller, TheQuitMenuStopsTimeAndCanEndTheApp) {
    enter_empty_hall();
    // This flag is set to check that staying in the game brings back the health bar without
    // opening the inventory items as well.
    controller().FirstInven = true;
    play(R"(
        tap Btn_Quit
        expect timescale 0
        tap Btn_Stay
        expect timescale 1
        expect shown HealthBar_UI
        expect hidden Inven_Items_UI
        tap Btn_Quit
    )");
    // Opening the menu must not end the app by itself; only the button tapped next requests it.
    EXPECT_FALSE(world().quit_requested());
    play("tap Btn_Leave");
    EXPECT_TRUE(world().quit_requested());
}

TEST_F(Controller, GoingHomeEndsTheRunButKeepsTheKeys) {
    // Plain versions of the menu and the loader are written first, because going home loads both
    // and this test needs no more of them than the change of scene.
    write_asset("scenes/01_MenuScene.yaml", kPlainMenu);
    write_asset("prefabs/SceneLoader.yaml", kPlainLoader);
    enter_empty_hall();
    state().Key_C = state().b_Get_Camera = state().b_SurvivalMode = true;
    state().Get_Paper_Count = 1;
    die();
    play("tap Btn_Home \n until 1 ad \n ad skip \n until 10 scene 01_MenuScene");
    // One paper pays 50, doubled by survival mode to 100, on top of the 10 starting coins. Going
    // home must not pay the reward again, which would give 210.
    EXPECT_EQ(store().get_int("Wyn_Coin"), 110) << "one death pays once";
    // The key outlives the run, while the flags for the end of the game, the camera and the mode
    // are cleared for the next one.
    EXPECT_TRUE(state().Key_C);
    EXPECT_FALSE(state().b_GameOver || state().b_Get_Camera || state().b_SurvivalMode);
}

// Ending the game stores the unlocked mode, covers the screen, and marks the player as hidden and
// unable to move, so that nothing can catch them while the next scene loads.
TEST_F(Controller, TheEscapeUnlocksSurvivalAndTakesThePlayerOutOfPlay) {
    enter_empty_hall();
    play(R"(
        walk Open
        call GameManagerr:GameController_InGame.EndGame_LoadScene
        expect stored SurvivalMode 1
        expect shown FadePanel_UI_Black
        expect field Player:Grel_Hiding.Hiding true
        expect field Player:Tavo_PlayerMovement.CANMOVE false
    )");
}

TEST_F(Controller, APaperCloseUpReplacesTheControls) {
    enter_empty_hall();
    // Opening a second paper without closing the first must leave just the second on show. The
    // look at the end works only if closing has given the view back.
    controller().CameraUI_Paper01();
    controller().CameraUI_Paper05();
    play("expect shown LastPaper \n expect hidden FirstPaper \n expect hidden Touchpad \n expect shown UI_Hand");
    controller().CameraUI_Paper_Init();
    play("expect hidden Set_UI_Camera \n expect hidden UI_Hand \n look Sign");
}

TEST_F(Controller, AnUnknownBrightnessIsTheLowest) {
    play("scene long_hall");
    // Levels 2 and 3 have values of their own; 4 lies above the range and gets 1.6, the same as
    // level 0.
    for (const auto& [level, ambient] : {std::pair{3, 2.6F}, {4, 1.6F}, {2, 2.1F}, {0, 1.6F}}) {
        store().set_int("Wyn_Brightness", level);
        controller().Brightness_Check();
        EXPECT_EQ(scene_lighting().ambient_intensity, ambient) << level;
    }
}

// The labels count 2000 coins down, from 1500 to -0500, while the hearts shown rise to 0002. The
// coin label then returns to 1500, and the stored heart count stays at 1 throughout.
TEST_F(Controller, CountingCoinsIntoHeartsIsOnlyForShow) {
    play("store Wyn_Coin 1500");
    enter_empty_hall();
    Object& menu = spawn("MainManager");
    menu.hide();
    MainMenuManagerr::instance = &menu.add<MainMenuManagerr>();
    menu.destroy_now();
    play(R"(
        spawn Counter GameResultCount
        frames 1
        call Counter:GameResultCount.GameFinish_CountStart01
        until 0.1 text Coins -0500
        expect text Hearts 0002
        wait 0.1
        expect text Coins 1500
        expect stored Wyn_Heart 1
    )");
}

// Five seconds outlast the countdown of 2, and the hearts may rise by one only, from 1 to 2. A
// grant repeated in each frame after zero would give far more.
TEST_F(Controller, AHeartIsGrantedOnceForEachCountdown) {
    enter_empty_hall();
    state().HeartTime = 2;
    play("wait 5 \n expect stored Wyn_Heart 2 \n expect hidden PlusHeart");
}

// The ad comes before the result panel, which has to follow within 6.1 seconds after it is
// skipped. This way of dying sends no GameOver event and leaves the interstitial counter at 0.
TEST_F(Controller, TheDeathWithAnAdShowsItFirstAndDoesNotCount) {
    enter_empty_hall();
    play(R"(
        wait 2
        call GameManagerr:GameController_InGame.Wait_Die_Adv
        until 0.3 ad
        ad skip
        expect shown FadePanel_UI_Black
        until 6.1 shown ResultMenu
        expect not event GameOver
        expect field ZelDataManager:ZelDataManager.AdvStartCount_Cur 0
    )");
}

// The scene has a camera and a controller but no player, so the controller must start without
// looking for one. The interface is there after one second, where the usual intro takes about ten.
TEST_F(Controller, AnEndingSceneNeedsNoPlayerAndPlaysNoIntro) {
    write_asset("scenes/ending.yaml", R"(
include: plain_managers.yaml
Canvas: {prefab: plain_hud}
CamHolder: {children: {Camera: {Camera: {}}}}
GameManagerr: {prefab: plain_controller, GameController_InGame: {b_GameEndScene: true}}
)");
    play(R"(
        scene
        set ZelDataManager:ZelDataManager.Difficulty_Num 3
        scene ending
        wait 1
        expect event GameStartScene
        expect shown UpMenu_InGame_UI
        expect hidden FlashOn
        expect stored Wyn_Heart 0
    )");
}

// The argument 5 doesn't set the amount: MinusCoin takes 1000 from the starting 10 coins, giving
// -990, and addCoin then adds 2000, giving 1010. No floor at zero is applied.
TEST_F(Controller, TheCoinButtonsMoveFixedAmountsEvenBelowZero) {
    enter_empty_hall();
    controller().MinusCoin(5);
    play("expect stored Wyn_Coin -990 \n expect text Coins -990");
    controller().addCoin(5);
    play("expect stored Wyn_Coin 1010 \n expect text ShopCoins 1010");
}

// Coins, the timed heart and the death reward are all added at the largest int, and must stay
// there instead of wrapping to a negative number.
TEST_F(Controller, CoinAndHeartSumsStopAtTheEndsOfTheirRange) {
    play("store Wyn_Coin 2147483647 \n store Wyn_Heart 2147483647");
    enter_empty_hall();
    state().HeartTime = 2;
    controller().addCoin(5);
    play("wait 3 \n expect stored Wyn_Coin 2147483647 \n expect stored Wyn_Heart 2147483647");
    state().Get_Paper_Count = 5;
    die();
    // The wallet is now set to the smallest int. The price of a continue must not be subtracted
    // from it, since wrapping would turn the debt into a fortune; the same holds for MinusCoin
    // below.
    play(R"(
        expect text PaperBonus 250
        expect stored Wyn_Coin 2147483647
        store Wyn_Coin -2147483648
        tap Btn_Coin_Continue
        expect stored Wyn_Coin -2147483648
    )");
    controller().MinusCoin(5);
    play("expect stored Wyn_Coin -2147483648 \n expect text Coins -2147483648");
}

// One method both opens and closes the menu. With time running it opens and stops time, and with
// time stopped it closes and lets time run.
TEST_F(Controller, TheQuitToggleGoesByTheTimeScale) {
    enter_empty_hall();
    controller().QuitMenu();
    play("expect shown ING_QuitMenu \n expect timescale 0");
    controller().QuitMenu();
    play("expect hidden ING_QuitMenu \n expect timescale 1");
}

TEST_F(Controller, TheLoadingImageLastsThreeSecondsAndTheDelayedPauseTakesTen) {
    enter_empty_hall();
    // Both delays start in the same frame and must not disturb each other: the image goes between
    // 2.9 and 3.1 seconds, and the pause comes between 9.9 and 10.1.
    controller().Wait_LoadingGame();
    controller().Wait_Pause_Game();
    play(R"(
        wait 2.9
        expect shown LoadingImage
        wait 0.2
        expect hidden LoadingImage
        wait 6.8
        expect field Canvas:Grel_PauseManager.GamePaused false
        until 0.2 field Canvas:Grel_PauseManager.GamePaused true
    )");
}

}  // namespace
}  // namespace nw
