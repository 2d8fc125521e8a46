/*
 * Tests what the player hears and sees around a run: music and effect sounds, particle effects,
 * the result screen, the self-driving car and delayed start sounds. Each test builds a small scene
 * from YAML text, either loaded directly or written as an asset when the script has to load it by
 * name. The managers are then reached through their static instance, which is valid only once a
 * scene holding them has been loaded. Coins and switches are checked in the stored values as well
 * as on screen.
 */
#include <algorithm>

#include "ingame/audio_manager.hpp"
#include "ingame/effect_manager.hpp"
#include "ingame/sound_manager.hpp"
#include "ingame/zel_data_manager.hpp"
#include "kits/vehicle/vehicle_controller.hpp"
#include "plain_menu.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

using Presentation = GameTest;

// A block of root objects to which tests append their own, so the added text must also start at
// the first column. Spark is inactive because it serves only as the pattern for copies, and
// Anchor's 1,2,3 shows where a copy was put.
constexpr const char* kPlayers = R"(
Effects: {prefab: audio_manager}
EffectManager:
  EffectManager: {EF_StartEyeOpen: Spark, POS_Ef_Center: Anchor}
  children:
    Spark: {active: false, ParticleSystem: {burst: 1}}
    Anchor: {position: [1, 2, 3]}
)";

TEST_F(Presentation, TheLastMusicFlagWinsAndTheTwoSwitchesAreApart) {
    load(std::string(kPlayers) +
         "Music: {prefab: sound_manager, SoundManager: {BGM_MainMenu: true, BGM_EndScene: true}}");
    play("call Music:SoundManager.Mute \n frames 2 \n expect stored sound off");
    const auto& music = on<AudioSource>("Music");
    EXPECT_TRUE(music.playing(SoundManager::instance->EndScene));
    EXPECT_TRUE(music.mute);

    const auto& effects = on<AudioSource>("Effects");
    // Music is muted by now, yet Sfx_Click still plays. SoundStop lets a running sound finish and
    // only keeps later ones, such as Sfx_Buy, from starting.
    AudioManager& manager = *AudioManager::instance;
    manager.VolNum = 0.4F;
    manager.PlaySound(manager.Sfx_Click);
    manager.SoundStop();
    manager.PlaySound(manager.Sfx_Buy);
    EXPECT_TRUE(effects.playing(manager.Sfx_Click));
    EXPECT_FALSE(effects.playing(manager.Sfx_Buy));
    EXPECT_EQ(effects.volume, 0.4F);

    play("call Music:SoundManager.Mute \n frames 1");
    EXPECT_FALSE(music.mute);
}

TEST_F(Presentation, EachEffectIsItsOwnCopyAndAMissingAnchorSpawnsNothing) {
    load(kPlayers);
    EffectManager& effects = *EffectManager::instance;
    effects.Effect_StartEyeOpen();
    effects.Effect_StartEyeOpen();
    // With an effect assigned, the missing anchor is what is left to make the next call throw. The
    // count of 2 then shows that no copy was made before the throw.
    effects.EF_WaterDrop = effects.EF_StartEyeOpen;
    EXPECT_ANY_THROW(effects.WaterDrop_Effect());
    EXPECT_EQ(std::ranges::count(root_objects(), "Spark(Clone)", &Object::name), 2);
    play("expect position Spark(Clone) 1,2,3 \n expect stored Fep_GameOverText_Num 1");
}

TEST_F(Presentation, TheResultScreenPaysByModeAndLeadsHome) {
    write_asset("scenes/01_MenuScene.yaml", kPlainMenu);
    write_asset("prefabs/SceneLoader.yaml", kPlainLoader);
    write_asset("scenes/result.yaml", std::string(kPlayers) + R"(
Canvas: {Canvas: {}, children: {Wallet: {Label: {}}, Reward: {Label: {}}, Loading: {}}}
Result: {ClearManager: {uL_coinText_UpMenu: Wallet, uL_CoinText: Reward, LoadingImage: Loading}}
)");
    // The wallet goes from 120 to 1120 and, with 2000 for survival mode, to 3120. That flag is set
    // before the second load, so it has to outlive a scene change. HomeScene is called twice, as
    // by a double tap, and one skipped ad must still be enough to reach the menu, with both run
    // settings reset.
    play(R"(
        store Wyn_Coin 120
        scene result
        expect text Reward 1000
        expect text Wallet 1120
        set ZelDataManager:ZelDataManager.b_SurvivalMode true
        set ZelDataStartScene:ZelDataStartScene.ThrottleSpeed 0
        scene result
        expect text Reward 2000
        expect stored Wyn_Coin 3120
        call Result:ClearManager.HomeScene
        call Result:ClearManager.HomeScene
        until 1 ad
        ad skip
        until 10 scene 01_MenuScene
        expect field ZelDataManager:ZelDataManager.b_SurvivalMode false
        expect field ZelDataStartScene:ZelDataStartScene.ThrottleSpeed 0.4
    )");
}

TEST_F(Presentation, TheResultScreensRewardStopsAtTheEndOfTheRange) {
    write_asset("scenes/result.yaml", std::string(kPlayers) + R"(
Canvas: {Canvas: {}, children: {Wallet: {Label: {}}, Reward: {Label: {}}, Loading: {}}}
Result: {ClearManager: {uL_coinText_UpMenu: Wallet, uL_CoinText: Reward, LoadingImage: Loading}}
)");
    // The stored coins are already the largest 32-bit signed value, so adding the reward must
    // leave them there and not wrap round to a negative number.
    play(
        "store Wyn_Coin 2147483647 \n scene result \n expect stored Wyn_Coin 2147483647 \n expect text Wallet "
        "2147483647");
}

TEST_F(Presentation, TheCarCruisesByItselfUntilTheThrottleIsTakenAway) {
    load("Car: {VehicleController: {}, VehicleStandardInput: {}}");
    const auto& car = on<VehicleController>("Car");
    play("hold W \n wait 5");
    EXPECT_FLOAT_EQ(car.speed, 10);
    // W stays held to the end, so it is the zero ThrottleSpeed that stops the car and not a
    // released key.
    play("hold D \n wait 0.5 \n set ZelDataStartScene:ZelDataStartScene.ThrottleSpeed 0 \n release D \n wait 4");
    EXPECT_EQ(car.speed, 0);
    EXPECT_GT(object("Car").position().x, 1);
}

TEST_F(Presentation, AStartSoundComesAfterItsDelay) {
    load("Bell: {AudioSource: {}, SoundStartPlay: {StartAudio: sounds/doors/steel_slam.ogg, Sound_DelayTime: 2}}");
    wait(1.9F);
    EXPECT_FALSE(on<AudioSource>("Bell").playing());
    wait(0.2F);
    EXPECT_TRUE(on<AudioSource>("Bell").playing());
}

TEST_F(Presentation, TheCharactersEffectsFollowItAndTheGameOverTextIsDrawnFromFour) {
    load(R"(
Hero(Clone): {position: [4, 0, 0]}
Effects:
  EffectManager:
    EF_Text_BonusTime: A
    EF_GameOver_Text: [A, B, C, D, E]
    EF_GetChar_Num: [E]
    Pos_EF_GameOver_Text: .
    POS_Ef_Center: .
  children:
    A: {active: false, ParticleSystem: {}}
    B: {active: false, ParticleSystem: {}}
    C: {active: false, ParticleSystem: {}}
    D: {active: false, ParticleSystem: {}}
    E: {active: false, ParticleSystem: {}}
)");
    EffectManager& effects = *EffectManager::instance;
    effects.BonusTime();
    play("expect position Hero(Clone)/A(Clone) 4,0,0");

    // If the four are equally likely, the chance that B or D is still missing after 50 draws is
    // about one in a million. E is the fifth entry and must never come up.
    for (int draw = 0; draw < 50; ++draw) effects.Effect_GameOver_Text();
    // EF_GetChar_Num has a single entry, so 1 is past its end. The call must throw and make no
    // copy of E, which the check below relies on.
    EXPECT_ANY_THROW(effects.GetChar_Num(1));
    play("expect shown B(Clone) \n expect shown D(Clone) \n expect gone E(Clone)");
    play("expect stored Fep_GameOverText_Num " + std::to_string(effects.Effect_GameOver_Num));
}

}  // namespace
}  // namespace nw
