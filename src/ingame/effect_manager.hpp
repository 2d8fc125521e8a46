/*
 * Gives the rest of the game one named call for each effect, reached through the shared
 * `instance`. Nearly all of the operations are one-line pairings of a template with an anchor,
 * handed to the private `play`. They fall into groups by anchor: the centre, the upper text
 * position, the stars, the result screen and the character. To change what an effect looks like or
 * where it appears, change the reference in the scene rather than the call.
 */
#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// Spawns a scene's particle effects: each operation plays a fresh copy of a template at an anchor. The template
/// decides how long the copy lives. A scene sets only those that it uses.
class EffectManager : public Component {
public:
    using Template = Ref<Object>;
    using Anchor = Ref<Object>;

    // Set in `on_create`, so another component should not count on it in its own `on_create`. The
    // game controller first uses it from `on_start`.
    static inline Held<EffectManager> instance;

    // Both `on_create` and `on_start` overwrite this with a lookup by name, whatever the scene had
    // set. The four character effects at the end of the list need it.
    Anchor POS_Char;  ///< The object "Hero(Clone)", where there is one.

    Template EF_StartEyeOpen, EF_EyeOpen, EF_EyeClose, EF_StartOpen, EF_GateOpen, EF_GateClose, EF_Get_Star;
    // These are indexed directly by number, with no range check.
    List<Template> EF_GameOver_Text, EF_RandomSpin_Num, EF_GetChar_Num;
    Template EF_Text_BonusTime, EF_Text_BonusTime_Super, EF_Text_Item_Nolive, EF_Text_Item_Nocoin, EF_Text_No_Internet;
    Template EF_Text_Item_Coin, EF_Text_BuyCoin01, EF_Text_BuyCoin02, EF_Text_BuyCoin03, EF_Text_Buy_Already;
    Template EF_Result_Start, EF_Arrow_Up, EF_Arrow_Down, EF_CompleteText_Show, EF_WaterDrop, EF_Boss_End_Meteo;
    Template EF_Bonus_1UP, EF_Score_Bonus_1UP, EF_WaterBubble_Drop, EF_Challenge_1Live;

    Anchor POS_Ef_Center, POS_Ef_Text, POS_Ef_Text_UP, POS_Ef_GameOver, Pos_EF_GameOver_Text, POS_Ef_Random_Spin;
    Anchor Pos_Ef_Text_Level, Pos_EF_SpeedUp, POS_Ef_Heart_Movie, POS_Ef_StartMenu, Pos_EF_Ready, Pos_EF_Title;
    List<Anchor> ClearParticle;
    Anchor Pos_EF_Star01, Pos_EF_Star02, Pos_EF_Star03, Pos_EF_CompleteText_Up, Pos_EF_BossEnd_Meteo;

    // Starts at 0, which is also a valid index, so the value alone does not tell whether a text
    // has been drawn.
    int Effect_GameOver_Num = 0;  ///< Which text the last `Effect_GameOver_Text` drew.

    static void describe(Schema<EffectManager>& schema);

    void Effect_StartEyeOpen() { play(EF_StartEyeOpen, POS_Ef_Center); }
    void Effect_EyeOpen() { play(EF_EyeOpen, POS_Ef_Center); }
    void Effect_EyeClose() { play(EF_EyeClose, POS_Ef_Center); }
    void Effect_StartOpen() { play(EF_StartOpen, POS_Ef_Center); }
    void Effect_GateOpen() { play(EF_GateOpen, POS_Ef_Center); }
    void Effect_GateClose() { play(EF_GateClose, POS_Ef_Center); }
    // Shares the gate effect, so replacing `EF_GateOpen` changes this one too.
    void Effect_DetailOpen() { Effect_GateOpen(); }
    void Effect_Challenge_Show() { play(EF_Challenge_1Live, POS_Ef_Center); }
    void Effect_CompleteText_Show();
    // The index counts from 0 and must lie within the list: 0 plays the first entry.
    void RandomSpin_Char_Num(int index) { play(EF_RandomSpin_Num[index], POS_Ef_Center); }
    void GetChar_Num(int index) { play(EF_GetChar_Num[index], POS_Ef_Center); }

    // This group shares one anchor, so two notices played at the same moment appear on top of each
    // other.
    void NO_INTERNET_Effect() { play(EF_Text_No_Internet, POS_Ef_Text_UP); }
    void NoCoinEffect() { play(EF_Text_Item_Nocoin, POS_Ef_Text_UP); }
    void NoLiveEffect() { play(EF_Text_Item_Nolive, POS_Ef_Text_UP); }
    void Effect_Bonus_1UP_Text_Show() { play(EF_Bonus_1UP, POS_Ef_Text_UP); }
    void Effect_Score_Bonus_1UP_Text_Show() { play(EF_Score_Bonus_1UP, POS_Ef_Text_UP); }
    void Buy_Already_Effect() { play(EF_Text_Buy_Already, POS_Ef_Text_UP); }
    void BuyCoin01_Effect() { play(EF_Text_BuyCoin01, POS_Ef_Text_UP); }
    void BuyCoin02_Effect() { play(EF_Text_BuyCoin02, POS_Ef_Text_UP); }
    void BuyCoin03_Effect() { play(EF_Text_BuyCoin03, POS_Ef_Text_UP); }

    void Effect_Boss_End_Meteo01() { play(EF_Boss_End_Meteo, Pos_EF_BossEnd_Meteo); }
    // The three stars share one template and differ only in where they appear. Each call plays one
    // star and does not bring up the earlier ones.
    void Effect_Star01() { play(EF_Get_Star, Pos_EF_Star01); }
    void Effect_Star02() { play(EF_Get_Star, Pos_EF_Star02); }
    void Effect_Star03() { play(EF_Get_Star, Pos_EF_Star03); }
    void Result_Effect() { play(EF_Result_Start, POS_Ef_GameOver); }
    void Effect_GameOver_Text();

    /// The first two follow the character.
    void BonusTime() { play(EF_Text_BonusTime, POS_Char).set_parent(POS_Char); }
    void WaterBubbleDrop() { play(EF_WaterBubble_Drop, POS_Char).set_parent(POS_Char); }
    // Without a parent the copy stays where the character stood at the call, even if the character
    // moves on.
    void WaterDrop_Effect() { play(EF_WaterDrop, POS_Char); }
    void BonusTime_Super() { play(EF_Text_BonusTime_Super, POS_Char); }

private:
    void on_create() override;
    void on_start() override;

    // Works only on its arguments. Most callers drop the returned copy; the two that follow the
    // character use it to set the parent.
    static Object& play(const Template& effect, const Anchor& anchor);
};

}  // namespace nw
