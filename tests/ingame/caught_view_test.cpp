#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "hall_test.hpp"

namespace nw {
namespace {

class CaughtByHer : public HallTest {
protected:
    /// Degrees between where the player's camera looks and the chaser's eyes.
    float off_her_face() {
        const Object& camera = object("CamHolder/Camera");
        const Vec3 eyes = object("Chaser").find_below("neck/head")->position();
        return glm::degrees(std::acos(glm::dot(camera.forward(), glm::normalize(eyes - camera.position()))));
    }
};

// She comes up from behind a player who looks the other way, and the view still ends on her face.
TEST_F(CaughtByHer, TheViewTurnsToHerFaceAndLetsGoAfterAContinue) {
    play("store Wyn_Coin 500");
    enter_hall();
    play(R"(
        place Player 0,0,19
        place Chaser 0,0,16
        until 0.5 field Chaser:Grel_Enemy.followingPlayer true
        until 10 event GameOver
    )");
    EXPECT_GT(off_her_face(), 60) << "she struck from behind";
    play("wait 0.4");
    EXPECT_LT(off_her_face(), 8);
    EXPECT_LT(object("CamHolder").local_position().y, 1.5F) << "the view sinks to her height";

    play(R"(
        until 7 shown ResultMenu
        tap Btn_Coin_Continue
        wait 1
    )");
    EXPECT_NEAR(object("CamHolder").local_position().y, 1.6F, 0.05F);
    EXPECT_LT(std::abs(object("CamHolder").local_euler().y), 1) << "a continue gives the player their own view back";
}

// Whoever else kills the player, the view is left alone.
TEST_F(CaughtByHer, ADeathFarFromHerLeavesTheViewAlone) {
    enter_hall();
    play(R"(
        call Player:Tavo_HealthManager.DecreaseHealth 1
        until 1 event GameOver
        wait 0.4
    )");
    EXPECT_NEAR(object("CamHolder").local_position().y, 1.6F, 0.05F);
}

}  // namespace
}  // namespace nw
