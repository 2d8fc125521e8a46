/*
 * Sets up the run's shared state and keeps its three timers. On creation it seeds the store and
 * claims the `Instance` slot; on start it reads the stamina upgrades and fills the timers. The
 * bonus and heart counts are run down by routines, while the advertisement cool-down is run down
 * by `on_update`.
 */
#include "ingame/zel_data_manager.hpp"

#include <array>

#include "engine/core/schema.hpp"
#include "engine/host/host.hpp"
#include "engine/store/store.hpp"
#include "ingame/sole_instance.hpp"
#include "ingame/stored_keys.hpp"

namespace nw {
namespace {

// A chain waits one step before its first count and one after each, so alone it takes 300 counts
// down in 301 steps, about 90 s.
constexpr float kCountdownStep = 0.3F;

constexpr std::array<std::pair<std::string_view, int>, 13> kStoredDefaults{{
    {kHeartKey, 0},
    {kCoinKey, 10},
    {"Wyn_First_Play", 1},
    {"Wyn_Freecoin", 0},
    {"Wyn_Freecoin_Init", 0},
    {"Tulk_total_StageCnt", 0},
    {"Wyn_Buy_1000coin_00", 0},
    {"Wyn_Buy_2000coin_00", 0},
    {"Wyn_Buy_3000coin_00", 0},
    {"Wyn_Buy_Full_Charge", 0},
    {"Wyn_Buy_Stamina", 1},
    {kStaminaUpgradesKey, 1},
    {kBrightnessKey, 1},
}};

// What a difficulty decides; `apply_preset` copies these into the fields that other classes read.
struct Preset {
    float batteries;
    float drain_speed;
    int factor;
};

/// By `Difficulty`.
constexpr std::array kPresets{Preset{1, 0.7F, 3}, Preset{3, 0.35F, 2}, Preset{5, 0.1F, 1}, Preset{5, 0.05F, 1}};

}  // namespace

void ZelDataManager::describe(Schema<ZelDataManager>& schema) {
    schema.add(MEMBERS(TestGame, BonusTime_Max, BonusTime, countingSpeed, BonusCount_End, HeartTime_Max, HeartTime,
                       countingSpeed2, HeartCount_End, RestartCount_Max, RestartCount_Cur, AdvStartCount_Max,
                       AdvStartCount_Cur, AdvTime_Start, AdvTime_Max, AdvTime, timespeed));
    schema.add(
        MEMBERS(HadKeyCount, key_Master, Key_A, Key_B, Key_C, Key_D, Key_E, Key_F, Key_G, Key_Tutorial, PaperCheckArc));
    schema.add(MEMBERS(Difficulty_Num, b_Get_Camera, b_Get_FlashLight, Battery_Num, BN_DecreaseSpeed,
                       ADD_StaminaToDecrease_Num, Controll_LR, b_GameOver, Diff_X_Num, MaxHealth, Locker_In,
                       b_Get_BatteryFullCharge, Get_Paper_Count, b_Other_Screen, b_FirstMenuSet, b_SurvivalMode,
                       Set_Version));
    schema.add(MEMBERS(Bonus_CountStart, Heart_CountStart));
}

void ZelDataManager::apply_preset(Difficulty difficulty) {
    // The rows stand in the order of the enumeration, so a new difficulty needs a row at the same
    // place. `kNormal` is 1 and gets 3 batteries, a drain of 0.35 and a factor of 2. A value past
    // the last row throws before any field has changed.
    const Preset& preset = kPresets.at(difficulty);
    Difficulty_Num = difficulty;
    MaxHealth = 1;
    Battery_Num = preset.batteries;
    BN_DecreaseSpeed = preset.drain_speed;
    Diff_X_Num = preset.factor;
}

void ZelDataManager::on_create() {
    for (const auto& [key, value] : kStoredDefaults) store().seed_int(key, value);
    device().keep_screen_awake(true);
    become_sole_instance(*this, Instance);
    BonusTime = BonusTime_Max;
    Bonus_CountStart();
}

void ZelDataManager::on_start() {
    // `on_create` has seeded this entry by now, so the read must not move ahead of the seeding.
    ADD_StaminaToDecrease_Num = store().get_int(kStaminaUpgradesKey);
    BonusTime = BonusTime_Max;
    // This joins the chain begun in `on_create`. While both run, the bonus loses two counts per
    // step and 300 are gone in about 45 s, against 90 s for the heart's single chain.
    Bonus_CountStart();
    HeartTime = HeartTime_Max;
    Heart_CountStart();
    AdvTime = AdvTime_Max;
}

void ZelDataManager::on_update() {
    // Setting the flag does not refill the time. Whoever starts another cool-down must also set
    // `AdvTime`, or the next update finds it at 0 and clears the flag.
    if (!AdvTime_Start) return;
    if (AdvTime > 0) {
        AdvTime -= delta_time();
    } else {
        AdvTime = 0;
        AdvTime_Start = false;
    }
}

Routine ZelDataManager::Counting() { return count_down(&BonusTime, &BonusCount_End); }
Routine ZelDataManager::Counting2() { return count_down(&HeartTime, &HeartCount_End); }

// The pointers lead into the component's own fields, so a count that is refilled midway simply
// lasts longer. `ready` is only ever set here; whoever takes the reward has to clear it.
Routine ZelDataManager::count_down(int* count, bool* ready) {
    co_await seconds(kCountdownStep);
    // Tested again after each wait, because another chain may have taken the last count meanwhile.
    // A count that begins at 0 is ready after one step.
    while (*count > 0) {
        --*count;
        co_await seconds(kCountdownStep);
    }
    *ready = true;
}

}  // namespace nw
