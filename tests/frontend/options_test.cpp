/*
 * Changes options by tapping their controls and checks the effect on sound, quality, lighting,
 * controls and the store. The central pattern is one lambda of expectations run twice, first after
 * the taps and again after a restart, when only stored values can have carried the choices over.
 * The panel exists both in the menu and in the game, and each place applies its own set of
 * options. Other tests cover music against effects, stored values out of range, pausing in the
 * background and closing the panel directly.
 */
#include "engine/render/camera_effects.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/scene_lighting.hpp"
#include "frontend/option_manager.hpp"
#include "frontend/story_boards.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/game_controller.hpp"
#include "kits/touch/touchpad.hpp"
#include "menu_test.hpp"

namespace nw {
namespace {

class Options : public MenuTest {
protected:
    /// The tutorial is the smallest scene with the real HUD.
    void open_in_game() {
        play("store Wyn_CK_Lang 0 \n scene 02_00_Tutorial \n wait 11");
        // Opens the panel by calling the controller and not by a tap, and the game's clock stands
        // still while it is up.
        play("call GameManagerr:GameController_InGame.Option_Show \n wait 0.3");
    }

    // Looked up on each call, because loading a scene or restarting replaces the panel. It must
    // not be called before a scene with the panel is loaded.
    static OptionManager& options() { return *OptionManager::instance; }
    // Counts the active dots. A scale lights as many as its step, so volume step 4 lights 4, while
    // the quality row lights just the chosen one.
    static auto lit(const List<Ref<Object>>& dots) {
        return std::ranges::count_if(dots, [](const Ref<Object>& dot) { return dot->active(); });
    }
};

// Sound and vibration start on and are turned off by one tap each. Volume step 4 becomes 0.4.
TEST_F(Options, ThoseOfTheMenuApplyAtOnceAndSurviveARestart) {
    const auto expect_applied = [&] {
        EXPECT_FALSE(AudioManager::instance->IsSound_ON);
        EXPECT_FLOAT_EQ(AudioManager::instance->VolNum, 0.4F);
        EXPECT_EQ(lit(options().SountDot), 4);
        EXPECT_FALSE(options().Sound_On->active() || options().Vibration_On->active());
        EXPECT_EQ(store().get_int("Wyn_Vibration"), 0);
        EXPECT_TRUE(state().Controll_LR);
        EXPECT_EQ(quality(), (Quality{1, 1, 0, 30}));
        EXPECT_EQ(scene_lighting().ambient_color, Color::grey(0.4323312F));
    };
    open_menu();
    tap("OptionsButton");
    for (const char* control : {"SoundRow/Control", "VolumeRow/Control/Step4", "VibrationRow/Control",
                                "HandRow/Control", "QualityRow/Control/Low", "BrightnessRow/Control/Bright"}) {
        tap(control);
    }
    expect_applied();

    restart();
    play("scene 01_MenuScene");
    expect_applied();
    // The button toggles, so calling it while the sound is off turns it on again.
    options().SetSoundCheckBtn();
    EXPECT_TRUE(AudioManager::instance->IsSound_ON);
}

// Effects and music have separate switches: Wyn_Sounds for effects and sound for music. Both play
// from the AudioManager source in the prologue, so the clip has to be compared to tell them apart.
TEST_F(Options, TheSoundOptionsHoldInThePrologueAndOnTheResultScreen) {
    const auto playing = [&](const std::string& source, const Sound& clip) {
        return on<AudioSource>(source).playing(clip);
    };
    // The effects off, through the menu's own panel.
    open_menu();
    tap("OptionsButton");
    tap("SoundRow/Control");
    play("key Escape");
    tap("PrologueButton");
    play("until 3 scene 01_01_Prologue \n wait 0.3 \n tap Canvas/Page1/Next \n frames 1");
    AudioManager& effects = *AudioManager::instance;
    EXPECT_FALSE(effects.IsSound_ON);
    // Turning the page would play an effect here if effects were on.
    EXPECT_FALSE(on<AudioSource>("AudioManager").playing());
    play("scene 05_Result \n wait 1.5");
    EXPECT_FALSE(on<AudioSource>("Fanfare").playing() || on<AudioSource>("AudioManager").playing());

    // The effects on at volume 3, the music off.
    play("store Wyn_Sounds 1 \n store Wyn_Volume 3 \n store sound off \n scene 01_01_Prologue");
    // Kept as a copy, because the canvas it comes from goes when the scene is loaded again below.
    const Sound story_music = on<StoryBoard_3cut>("Canvas").BGM_StoryBoard;
    EXPECT_FLOAT_EQ(AudioManager::instance->VolNum, 0.3F);
    EXPECT_TRUE(playing("AudioManager", AudioManager::instance->Sfx_Type_Writer));
    EXPECT_FALSE(playing("AudioManager", story_music));
    play("store sound on \n scene 01_01_Prologue");
    EXPECT_TRUE(playing("AudioManager", story_music));
    play("scene 05_Result \n wait 1.5");
    EXPECT_FLOAT_EQ(AudioManager::instance->VolNum, 0.3F);
    EXPECT_TRUE(on<AudioSource>("Fanfare").playing());
}

// A button and a scene start give different settings for the same choice. Middle sets a level of 2
// and a frame rate of 30 when tapped, but 3 and 40 once the menu has been loaded again. Low is
// left out because it gives the same both times.
TEST_F(Options, AQualityIsSetDifferentlyByItsButtonAndAtTheStartOfAScene) {
    struct Level {
        std::string button;
        Quality chosen, starting;
    };
    open_menu();
    for (const Level& level :
         {Level{"Middle", {2, 0, 0, 30}, {3, 0, 0, 40}}, Level{"High", {4, 0, 2, 60}, {3, 0, 2, 60}}}) {
        tap("OptionsButton");
        tap("QualityRow/Control/" + level.button);
        EXPECT_EQ(quality(), level.chosen);
        open_menu();
        EXPECT_EQ(quality(), level.starting);
        EXPECT_EQ(lit(options().GamesQuality), 1);
    }
}

// The hand option moves the two control groups to the positions set aside for left and right, so
// positions are compared and not a flag. In the game brightness shows in the ambient intensity,
// while in the menu it sets the ambient colour.
TEST_F(Options, ThoseOfTheGameApplyAtOnceAndSurviveARestart) {
    const auto expect_applied = [&] {
        const GameController_InGame& game = *GameController_InGame::instance;
        EXPECT_EQ(options().TCKT->sensitivity, 3);
        EXPECT_EQ(lit(options().ControllMove), 3);
        EXPECT_TRUE(options().FxPro_Ctrl->enabled());
        EXPECT_EQ(game.HandGrab_Set->local_position(), game.Contr_Right_Pos->local_position());
        EXPECT_EQ(game.RunMove_Set->local_position(), game.Contr_Left_Pos->local_position());
        EXPECT_FLOAT_EQ(scene_lighting().ambient_intensity, 2.1F);
    };
    open_in_game();
    play("expect timescale 0");
    EXPECT_FALSE(options().FxPro_Ctrl->enabled());
    for (const char* control :
         {"SensitivityRow/Control/Step3", "BloomRow/Control", "HandRow/Control", "BrightnessRow/Control/Dim"}) {
        tap(control);
    }
    expect_applied();
    play("tap IN_OptionMenu/Frame/Close \n expect timescale 1 \n expect hidden IN_OptionMenu");

    restart();
    // The panel has to be opened again, since the lambda reads controls that exist only in the
    // game scene.
    open_in_game();
    expect_applied();
    // Tapping On while bloom is already on turns it off.
    tap("BloomRow/Control/On");
    EXPECT_FALSE(options().FxPro_Ctrl->enabled());
}

// Bad values are handled in two ways. Sensitivity and brightness are corrected in the store, to 5
// and 1. The volume stays stored as 11 and only the level in use falls back to 0.7. A quality of 9
// ends up with the settings that Middle has at the start of a scene.
TEST_F(Options, StoredValuesOutOfRangeFallBack) {
    play(R"(
        store Wyn_Volume 11
        store Wyn_Sounds -3
        store Wyn_HandControl 2
        store OP_GameQuality 9
        store OP_ControlSensitivity 0
        store Wyn_Brightness 5
        scene long_hall
        expect stored Wyn_Volume 11
        expect stored OP_ControlSensitivity 5
        expect stored Wyn_Brightness 1
    )");
    EXPECT_EQ(quality(), (Quality{3, 0, 0, 40}));
    EXPECT_TRUE(AudioManager::instance->IsSound_ON);
    EXPECT_FLOAT_EQ(AudioManager::instance->VolNum, 0.7F);
}

// The last wait of 3 seconds is as long as the pause menu was given to appear in the first half,
// so its absence then is the shop's doing.
TEST_F(Options, GoingToTheBackgroundPausesTheGameUnlessTheShopIsUp) {
    play(R"(
        scene long_hall
        wait 11
        background
        foreground
        until 3 shown ING_Pausemenu
        key Escape
        until 1 hidden ING_Pausemenu
        expect timescale 1

        call ShopManagerr:ShopManager.Load_ShopMenu
        background
        foreground
        call ShopManagerr:ShopManager.Close_ShopMenu
        wait 3
        expect hidden ING_Pausemenu
    )");
}

// Calls the panel's own methods, without the menu's buttons. Closing it loads the menu scene
// again, so the old menu is gone and the survival mode set beforehand is cleared.
TEST_F(Options, ClosingThePanelItselfReloadsTheMenuOutsideSurvivalMode) {
    open_menu();
    const Ref<MainMenuManagerr> before = &menu();
    state().b_SurvivalMode = true;
    options().LoadOptionMenu();
    play("expect timescale 0 \n expect stored Wyn_First_Sounds 0");
    options().CloseOptionMenu();
    play("frames 5 \n expect timescale 1 \n expect scene 01_MenuScene");
    EXPECT_FALSE(before || state().b_SurvivalMode);
}

}  // namespace
}  // namespace nw
