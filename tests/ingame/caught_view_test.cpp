#include "hall_test.hpp"
#include "support/sight_of_her.hpp"

namespace nw {
namespace {

class CaughtByHer : public HallTest {
protected:
    SightOfHer sight() { return sight_of_her(object("CamHolder/Camera")); }

    /// From a moment after the blow, when the view has turned, until just before the screen is black.
    void expect_her_face_until_black() {
        struct Moment {
            float at;     ///< Seconds after the blow.
            float apart;  ///< At most, in metres.
        };
        float now = 0;
        for (const Moment moment : {Moment{0.15F, 1.5F},
                                    {0.3F, 0.6F},
                                    {0.5F, 0.45F},
                                    {0.9F, 0.45F},
                                    {1.5F, 0.45F},
                                    {2, 0.45F},
                                    {2.8F, 0.45F}}) {
            wait(moment.at - std::exchange(now, moment.at));
            const SightOfHer seen = sight();
            EXPECT_EQ(seen.figures, 1) << moment.at << " s: " << seen.told();
            EXPECT_LT(seen.off_view, 15) << moment.at << " s: " << seen.told();
            EXPECT_LT(seen.looks_away, 25) << moment.at << " s: " << seen.told();
            EXPECT_LT(seen.apart, moment.apart) << moment.at << " s: " << seen.told();
        }
    }
};

// She comes up from behind a player who looks the other way, flies at their face and holds it. After a continue she
// walks on where she is, and she catches them the same way again.
TEST_F(CaughtByHer, SheHoldsTheViewFaceToFaceUntilBlackEveryTimeSheCatchesThePlayer) {
    play("store Wyn_Coin 500");
    enter_hall();
    play(R"(
        place Player 0,0,19
        place Chaser 0,0,16
        until 0.5 field Chaser:Grel_Enemy.followingPlayer true
        until 10 event GameOver
    )");
    EXPECT_GT(sight().off_view, 60) << "she struck from behind";
    expect_her_face_until_black();

    play(R"(
        until 7 shown ResultMenu
        tap Btn_Coin_Continue
        wait 1
    )");
    EXPECT_NEAR(object("CamHolder").local_position().y, 1.6F, 0.05F);
    EXPECT_LT(std::abs(object("CamHolder").local_euler().y), 1) << "a continue gives the player their own view back";
    EXPECT_FALSE(object("Double").shown());
    EXPECT_TRUE(object("Double").is_within(object("Chaser")));
    EXPECT_TRUE(object("Chaser").find_child("mira")->get<MeshRenderer>()->enabled()) << "she is herself again";

    play(R"(
        until 12 field ZelDataManager:ZelDataManager.b_GameOver false
        until 30 field Player:Tavo_HealthManager.health 0
    )");
    expect_her_face_until_black();
}

// Whoever else kills the player, the view is left alone and she stays herself.
TEST_F(CaughtByHer, ADeathFarFromHerLeavesTheViewAlone) {
    enter_hall();
    play(R"(
        call Player:Tavo_HealthManager.DecreaseHealth 1
        until 1 event GameOver
        wait 0.4
    )");
    EXPECT_NEAR(object("CamHolder").local_position().y, 1.6F, 0.05F);
    EXPECT_FALSE(object("Double").shown());
    EXPECT_TRUE(object("Chaser").find_child("mira")->get<MeshRenderer>()->enabled());
}

}  // namespace
}  // namespace nw
