#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// The state of the game that outlives scenes: the run's keys, clues and difficulty, and the bonus and heart
/// countdowns. Its fields are its interface. None of it is saved; a new process starts from these defaults.
class ZelDataManager : public Component {
public:
    enum Difficulty { kHard, kNormal, kEasy, kGhost };

    static inline Ref<ZelDataManager> Instance;

    bool TestGame = false;  ///< A test build: most ads are skipped.

    int BonusTime_Max = 300;
    int BonusTime = 0;  ///< In steps of 0.3 s.
    float countingSpeed = 0.5F;
    bool BonusCount_End = true;  ///< The bonus is ready.
    int HeartTime_Max = 300;
    int HeartTime = 0;  ///< In steps of 0.3 s.
    float countingSpeed2 = 0.5F;
    bool HeartCount_End = true;  ///< A heart is due.

    int RestartCount_Max = 5;
    int RestartCount_Cur = 0;
    int AdvStartCount_Max = 5;
    int AdvStartCount_Cur = 0;   ///< Deaths since the last interstitial.
    bool AdvTime_Start = false;  ///< The cool-down after an unpaid rewarded ad is running.
    float AdvTime_Max = 8;
    float AdvTime = 0;
    float timespeed = 0.15F;

    // Keys last from one run to the next: nothing clears them.
    int HadKeyCount = 3;  ///< Uses left of the master key.
    bool key_Master = true;
    bool Key_A = false;
    bool Key_B = false;
    bool Key_C = false;
    bool Key_D = false;
    bool Key_E = false;
    bool Key_F = false;
    bool Key_G = false;
    bool Key_Tutorial = false;
    bool PaperCheckArc = false;  ///< The clue checklist has been picked up.

    int Difficulty_Num = kNormal;
    bool b_Get_Camera = false;
    bool b_Get_FlashLight = false;
    float Battery_Num = 0;       ///< What the flashlight starts with and is refilled to.
    float BN_DecreaseSpeed = 0;  ///< How fast its battery drains.
    int ADD_StaminaToDecrease_Num = 0;
    bool Controll_LR = false;
    bool b_GameOver = false;  ///< From a death until the protected time after a continue has passed.
    int Diff_X_Num = 0;
    int MaxHealth = 0;
    bool Locker_In = false;
    bool b_Get_BatteryFullCharge = false;  ///< A refill was bought and the flashlight has yet to take it.
    int Get_Paper_Count = 0;
    bool b_Other_Screen = false;  ///< An examine or paper view is open.
    bool b_FirstMenuSet = true;   ///< The menu's first-visit notice is still due.
    bool b_SurvivalMode = false;
    float Set_Version = 0.14F;

    static void describe(Schema<ZelDataManager>& schema);

    /// The one in the scene. Throws when there is none.
    static Ref<ZelDataManager> find() { return component_on<ZelDataManager>("ZelDataManager"); }

    /// Writes the health and battery values that belong to a difficulty.
    void apply_preset(Difficulty difficulty);

    /// Each call starts one more chain, and every running chain takes its own step off the count.
    void Bonus_CountStart() { start(Counting()); }
    void Heart_CountStart() { start(Counting2()); }

private:
    void on_create() override;
    void on_start() override;
    void on_update() override;

    Routine Counting();
    Routine Counting2();
    static Routine count_down(int* count, bool* ready);
};

}  // namespace nw
