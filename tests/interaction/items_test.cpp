/*
 * Checks random item placing, the inventory panel, memos and food. Where chance decides, the scene
 * is loaded repeatedly and the outcomes are gathered in sets, so the test asks that each outcome
 * turns up and not when.
 */
#include <set>

#include "engine/ui/canvas.hpp"
#include "ward_test.hpp"

namespace nw {
namespace {

using Items = WardTest;

TEST_F(Items, ChanceReachesEveryPlaceAndEveryItem) {
    std::set<float> places;
    std::set<std::string> shown;
    // With three equally likely outcomes, the chance that one is missing after 20 runs is about 3
    // × (2/3)^20, or 0.0009.
    for (int run = 0; run < 20; ++run) {
        load(R"(
Spawner:
  SpawnItemSet: {Item: [Pill], Pos_Item: [Left, Right]}
  RandomItemShow: {Item: [Left, Right, none]}
  Random_Item_Show: {Treasure: [], spawnPoint: Left}
Pill: {}
Left: {position: [-1, 0, 0]}
Right: {position: [1, 0, 0]})");
        play("frames 1 \n expect hidden Pill \n expect field Spawner:Random_Item_Show.Playing true");
        places.insert(require("Pill(Clone)").position().x);
        // The empty string stands for a run that drew none, where neither object is found.
        shown.insert(std::string(find("Left") ? "left" : "") + (find("Right") ? "right" : ""));
    }
    EXPECT_EQ(places, (std::set<float>{-1, 1}));
    EXPECT_EQ(shown, (std::set<std::string>{"", "left", "right"}));
}

TEST_F(Items, TheInventoryClosesItselfAndStaysShutDuringAView) {
    enter_ward();
    const ui::CanvasGroup& panel = on<ui::CanvasGroup>("Inventory");
    play("call Player:Grel_KeyManager.AddKey \n key I \n wait 0.6 \n expect text text_key 1");
    EXPECT_EQ(panel.alpha, 1);
    wait(3);
    EXPECT_EQ(panel.alpha, 0);

    use("Doll");
    // The same key opened the panel above, so here it is the open view that keeps it shut.
    play("key I \n wait 0.6");
    EXPECT_EQ(panel.alpha, 0);
}

TEST_F(Items, AMemoSwapsItsTwoGroupsAndFoodFindsThePlayersHealth) {
    load(R"(
Player: {Grel_PlayerHealth: {}}
Front: {}
Back: {active: false}
Memo: {MemoTouchHide: {GObject_Show: [Front], GObject_Hide: [Back]}, Grel_Note: {UI_Note: Front}}
Bread: {Grel_InteractObject: {}, Grel_Food: {}}
)");
    // Bread's healthScript is not set in the scene, so finding Player there shows that the
    // component looked it up.
    play(R"(
        frames 1
        expect field Bread:Grel_Food.healthScript Player
        call Memo:MemoTouchHide.GObjectShow_false_GObjectHide_true
        expect hidden Front
        expect shown Back
    )");
}

}  // namespace
}  // namespace nw
