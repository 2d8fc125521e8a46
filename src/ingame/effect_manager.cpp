/*
 * Registers the effect members with the schema, finds the character that some effects are placed
 * on, and holds the bodies too long for the header. Each operation ends in `play`, which turns a
 * template and an anchor into a running copy. The game-over text is the one effect chosen at
 * random, and its number is kept in the store as well.
 */
#include "ingame/effect_manager.hpp"

#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/store/store.hpp"

namespace nw {
namespace {

constexpr std::string_view kCharacter = "Hero(Clone)";
constexpr std::string_view kGameOverTextKey = "Fep_GameOverText_Num";
// Upper bound of the draw in `Effect_GameOver_Text`. `EF_GameOver_Text` needs an entry for each
// number the draw can give.
constexpr int kGameOverTexts = 4;

}  // namespace

// The three calls list the templates, then the anchors with the drawn number, then the operations.
// A member added to the class has to be added here too before the schema knows it.
void EffectManager::describe(Schema<EffectManager>& schema) {
    schema.add(MEMBERS(EF_StartEyeOpen, EF_EyeOpen, EF_EyeClose, EF_StartOpen, EF_GateOpen, EF_GateClose, EF_Get_Star,
                       EF_GameOver_Text, EF_RandomSpin_Num, EF_GetChar_Num, EF_Text_BonusTime, EF_Text_BonusTime_Super,
                       EF_Text_Item_Nolive, EF_Text_Item_Nocoin, EF_Text_No_Internet, EF_Text_Item_Coin,
                       EF_Text_BuyCoin01, EF_Text_BuyCoin02, EF_Text_BuyCoin03, EF_Text_Buy_Already, EF_Result_Start,
                       EF_Arrow_Up, EF_Arrow_Down, EF_CompleteText_Show, EF_WaterDrop, EF_Boss_End_Meteo, EF_Bonus_1UP,
                       EF_Score_Bonus_1UP, EF_WaterBubble_Drop, EF_Challenge_1Live));
    schema.add(MEMBERS(POS_Char, POS_Ef_Center, POS_Ef_Text, POS_Ef_Text_UP, POS_Ef_GameOver, Pos_EF_GameOver_Text,
                       POS_Ef_Random_Spin, Pos_Ef_Text_Level, Pos_EF_SpeedUp, POS_Ef_Heart_Movie, POS_Ef_StartMenu,
                       Pos_EF_Ready, Pos_EF_Title, ClearParticle, Pos_EF_Star01, Pos_EF_Star02, Pos_EF_Star03,
                       Pos_EF_CompleteText_Up, Pos_EF_BossEnd_Meteo, Effect_GameOver_Num));
    schema.add(MEMBERS(Effect_StartEyeOpen, Effect_EyeOpen, Effect_EyeClose, Effect_StartOpen, Effect_GateOpen,
                       Effect_GateClose, Effect_DetailOpen, Effect_Challenge_Show, Effect_CompleteText_Show,
                       RandomSpin_Char_Num, GetChar_Num, NO_INTERNET_Effect, NoCoinEffect, NoLiveEffect,
                       Effect_Bonus_1UP_Text_Show, Effect_Score_Bonus_1UP_Text_Show, Buy_Already_Effect,
                       BuyCoin01_Effect, BuyCoin02_Effect, BuyCoin03_Effect, Effect_Boss_End_Meteo01, Effect_Star01,
                       Effect_Star02, Effect_Star03, Result_Effect, Effect_GameOver_Text, BonusTime, WaterBubbleDrop,
                       WaterDrop_Effect, BonusTime_Super));
}

void EffectManager::on_create() {
    instance = this;
    POS_Char = find(kCharacter);
    store().seed_int(kGameOverTextKey, 1);
}

// Looks again, so a character created since `on_create` is picked up. One that appears after this
// is not.
void EffectManager::on_start() { POS_Char = find(kCharacter); }

// Both references are dereferenced, so a scene must set the template and the anchor of each
// operation it calls. Only the anchor's position is used. The copy is returned so that a caller
// can attach it to a parent.
Object& EffectManager::play(const Template& effect, const Anchor& anchor) {
    return play_copy_of(*effect, anchor->position());
}

void EffectManager::Effect_CompleteText_Show() {
    play(EF_CompleteText_Show, POS_Ef_Center);
    play(EF_Arrow_Up, Pos_EF_CompleteText_Up);
}

void EffectManager::Effect_GameOver_Text() {
    // One draw serves as the member, the stored value and the list index, so the three agree.
    Effect_GameOver_Num = random_int(0, kGameOverTexts);
    store().set_int(kGameOverTextKey, Effect_GameOver_Num);
    play(EF_GameOver_Text[Effect_GameOver_Num], Pos_EF_GameOver_Text);
}

}  // namespace nw
