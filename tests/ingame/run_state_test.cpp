/*
 * Checks the state that outlives a scene: stored defaults, the single ZelDataManager, its
 * countdowns and the ad cool-down. The tests change its fields directly or by script and then let
 * game time pass.
 */
#include "ingame/zel_data_manager.hpp"
#include "support/game_test.hpp"

namespace nw {

using RunState = GameTest;

TEST_F(RunState, SeedsOnlyMissingKeys) {
    play(R"(
        store Wyn_Brightness 3
        scene
        expect stored Wyn_Coin 10
        expect stored Wyn_Brightness 3
        expect field ZelDataManager:ZelDataManager.ADD_StaminaToDecrease_Num 1
    )");
}

TEST_F(RunState, ACopyInALaterSceneRemovesItself) {
    load("");
    // Marks the first manager, so that the checks can tell it from the copy in the next scene.
    ZelDataManager::find()->Key_A = true;
    load("{ZelDataManager: {ZelDataManager: }, ZelDataStartScene: {ZelDataStartScene: }}");
    EXPECT_TRUE(ZelDataManager::find()->Key_A);
    frames(1);
    EXPECT_EQ(root_objects().size(), 2U);
    EXPECT_TRUE(ZelDataManager::find()->Key_A);
}

TEST_F(RunState, CountdownChainsStackAndStandStillWhilePaused) {
    play("scene");
    ZelDataManager& state = *ZelDataManager::find();
    state.BonusCount_End = false;
    wait(3.1F);
    EXPECT_EQ(state.BonusTime, 280);  // Creation and start each began a chain.
    EXPECT_EQ(state.HeartTime, 290);

    set_time_scale(0);
    wait(5);
    EXPECT_EQ(state.BonusTime, 280);

    set_time_scale(1);
    // The two chains together take off 20 every 3 seconds, so the remaining 280 need 42. The end
    // flag follows on a later step, not at 0 itself.
    wait(42);
    EXPECT_EQ(state.BonusTime, 0);
    EXPECT_FALSE(state.BonusCount_End);
    wait(0.3F);
    EXPECT_TRUE(state.BonusCount_End);
}

TEST_F(RunState, OnlyTheFirstAdCoolDownLasts) {
    play(R"(
        scene
        set ZelDataManager:ZelDataManager.AdvTime_Start true
        wait 7.9
        expect field ZelDataManager:ZelDataManager.AdvTime_Start true
        until 0.2 field ZelDataManager:ZelDataManager.AdvTime_Start false
        set ZelDataManager:ZelDataManager.AdvTime_Start true
        frames 1
        expect field ZelDataManager:ZelDataManager.AdvTime_Start false
    )");
}

}  // namespace nw
