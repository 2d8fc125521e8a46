#include <gtest/gtest.h>

#include "engine/render/image.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

/// How bright a picture looks, from 0 to 255, over all of it and over its middle third.
struct Brightness {
    double whole = 0;
    double centre = 0;
};

Brightness brightness_of(const Image& picture) {
    Brightness sum;
    int inside = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Pixel& pixel = picture.pixels.at(static_cast<std::size_t>(y) * picture.width + x);
            const double luma = 0.299 * pixel.r + 0.587 * pixel.g + 0.114 * pixel.b;
            sum.whole += luma;
            if (3 * x >= picture.width && 3 * x < 2 * picture.width && 3 * y >= picture.height &&
                3 * y < 2 * picture.height) {
                sum.centre += luma;
                ++inside;
            }
        }
    }
    return {sum.whole / (picture.width * picture.height), sum.centre / inside};
}

// What a player sees on waking: the isolation room, its doorway and the corridor beyond, whose far end no lamp lights.
// The lamps and the flashlight are held steady, so that each picture differs from the last only in what is changed.
class HospitalLight : public GameTest {
protected:
    HospitalLight() { restart({.game = {.screen_size = {320, 180}}}); }

    void wake_with_the_flashlight() {
        play(R"(
store Wyn_CK_Lang 0
store Wyn_Brightness 1
scene 03_Hospital
hide Notices
wait 10.5
hide Girl
set ZelDataManager:ZelDataManager.b_Get_FlashLight true
call GameManagerr:GameController_InGame.FlashLight_init
call Player:Grel_Flashlight.FlashLight_Init_Set
call Player:Grel_Flashlight.HasFlashlight
wait 4
set Player:Grel_Flashlight.Enabled false
set Beam:Grel_LightFlicker.enabled false
set IsolationPassage/Lamp3:Grel_LightFlicker.enabled false
set Player:FirstPersonExample_Cam.rotation 0
frames 2
)");
    }

    Brightness at_brightness(int level) {
        play("store Wyn_Brightness " + std::to_string(level) +
             "\n call GameManagerr:GameController_InGame.Brightness_Check \n frames 2");
        return brightness_of(playtest().picture());
    }
};

TEST_F(HospitalLight, TheFlashlightDoublesWhatItLightsAndTheBrightSettingLiftsTheDarkByHalf) {
    wake_with_the_flashlight();
    const Brightness lit = at_brightness(1);
    play("key F \n wait 2");
    const Brightness dark = at_brightness(1);
    const Brightness bright = at_brightness(3);

    EXPECT_GE(lit.centre, 2 * dark.centre) << "flashlight on " << lit.centre << ", off " << dark.centre;
    EXPECT_GE(bright.whole, 1.5 * dark.whole) << "bright " << bright.whole << ", dark " << dark.whole;
    EXPECT_GE(bright.centre, 1.5 * dark.centre) << "bright " << bright.centre << ", dark " << dark.centre;
    EXPECT_GT(dark.whole, 12) << "dark, but not black";
}

}  // namespace
}  // namespace nw
