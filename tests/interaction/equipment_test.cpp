/*
 * Checks the torch and the video camera as the player carries them in the ward. The torch fixture
 * picks the torch up before each test, which then sets charge or batteries on the component and
 * reads the gauge, the beam and the texts. The camera tests work mostly through scripts, because
 * order and timing are what they check.
 */
#include "engine/render/light.hpp"
#include "engine/ui/image.hpp"
#include "interaction/equipment/digital_camera.hpp"
#include "interaction/equipment/flashlight.hpp"
#include "ward_test.hpp"

namespace nw {
namespace {

class Flashlight : public WardTest {
protected:
    void SetUp() override {
        enter_ward();
        use("Flashlight");
        wait(1);
    }
    Grel_Flashlight& torch() { return on<Grel_Flashlight>("Player"); }
    int bars() {
        int lit = 0;
        for (const char* bar : {"20%", "40%", "60%", "80%", "100%"}) lit += on<ui::Image>(bar).enabled() ? 1 : 0;
        return lit;
    }
};

TEST_F(Flashlight, TheGaugeAndTheLightFollowTheCharge) {
    // Without this the charge would slip below the row's value during the two frames.
    torch().DecreaseSpeed = 0;
    // A further bar lights just above each multiple of 20: 40.1 is above 0, 20 and 40, so it
    // lights three, while 20 itself lights one. The icon turns red below 20, not at it.
    const std::tuple<float, int, bool> rows[] = {
        {100, 5, false}, {80, 4, false}, {40.1F, 3, false}, {20, 1, false}, {19, 1, true}, {0, 0, true},
    };
    for (const auto& [charge, expected_bars, red] : rows) {
        SCOPED_TRACE(charge);
        torch().health = charge;
        frames(2);
        EXPECT_EQ(bars(), expected_bars);
        EXPECT_EQ(on<ui::Image>("BatteryIcon").color != kWhite, red);
        EXPECT_FLOAT_EQ(on<Light>("Beam").color.r, charge / 100);
    }
}

TEST_F(Flashlight, ItDrainsOnlyWhileItShines) {
    torch().health = 50;
    torch().DecreaseSpeed = 2;
    wait(5);
    // Two units a second for five seconds take 10 from 50.
    EXPECT_NEAR(torch().health, 40, 0.1);
    play("key F \n wait 1.5");
    // Read after the torch has had 1.5 seconds to go out, so the later comparison can be exact.
    const float left = torch().health;
    wait(5);
    EXPECT_EQ(torch().health, left);
}

TEST_F(Flashlight, AboveEightyTheButtonsReloadWaitsAndTheKeysIsLost) {
    torch().DecreaseSpeed = 0;
    torch().battery_quantity = 2;
    play("key Q \n tap Btn_Reload \n frames 2 \n expect text BatteryQuantity \"2 / 5\"");
    // At full charge neither press has spent a battery. At 80 a waiting request spends one, and 80
    // + 20 gives 100.
    torch().health = 80;
    play("frames 5 \n expect text BatteryQuantity \"1 / 5\"");
    EXPECT_EQ(torch().health, 100);
}

TEST_F(Flashlight, OnlyAReloadAfterTheLastBatteryIsRefused) {
    wait(2);
    torch().health = 10;
    torch().battery_quantity = 1;
    // The last battery lifts 10 to 30 without a message; the second press finds none left and
    // brings the refusal.
    play("key Q \n expect field t_flashlight:Grel_UIFade.TextIn false");
    play("key Q \n expect field t_flashlight:Grel_UIFade.TextIn true");
    EXPECT_NEAR(torch().health, 30, 1);
}

TEST_F(Flashlight, FullPocketsLeaveABatteryLying) {
    state().Battery_Num = 5;
    state().b_Get_BatteryFullCharge = true;
    use("Battery");
    EXPECT_TRUE(find("Battery"));
    EXPECT_EQ(torch().battery_quantity, 5);
}

TEST_F(Flashlight, AButtonsRequestOutlastsAView) {
    use("Locker");
    // Asked for while the locker view is open, so the arm stays up until UI_Hand closes the view.
    controller().ButtonFL_Start();
    play("wait 2 \n expect shown Arm \n tap UI_Hand \n until 1.3 hidden Arm");
}

using VideoCamera = WardTest;

TEST_F(VideoCamera, ItBreaksOnlyWhileRaised) {
    enter_ward();
    use("VideoCamera");
    play("place Player XRays \n wait 0.2");
    EXPECT_FALSE(on<Grel_DigitalCamera>("Player").broken);
}

TEST_F(VideoCamera, LoweringItZoomsOutAndARequestMeanwhileWaits) {
    enter_ward();
    use("VideoCamera");
    // The second tap falls in the lowering begun by the first, with three frames between so that
    // they count as two. The viewfinder must therefore hide, with the zoom back from 24 to 60, and
    // then return without another tap.
    play(R"(tap Btn_Camera
            until 2.6 shown Viewfinder
            key MouseMiddle
            wait 1.1
            expect field Camera:Camera.field_of_view 24
            tap Btn_Camera
            frames 3
            tap Btn_Camera
            until 2.6 hidden Viewfinder
            expect field Camera:Camera.field_of_view 60
            until 2.6 shown Viewfinder)");
}

}  // namespace
}  // namespace nw
