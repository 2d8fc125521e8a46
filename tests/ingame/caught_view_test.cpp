#include "hall_test.hpp"
#include "support/sight_of_her.hpp"

namespace nw {
namespace {

class CaughtByHer : public HallTest {
protected:
    SightOfHer sight() { return sight_of_her(object("CamHolder/Camera")); }

    void expect_her_face_until_black() {
        nw::expect_her_face_until_black(object("CamHolder/Camera"), [this](float seconds) { wait(seconds); });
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
