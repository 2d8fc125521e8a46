#include <string>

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

/// Where the player stands and what the eye rests on, at eye height.
struct View {
    const char* name;
    const char* stand;
    const char* look_at;
};

/// A view at the darkest setting with the flashlight on and off, and at the brightest with it off.
struct Seen {
    Brightness lit, dark, bright;
};

// The lamps and the flashlight are held steady, so that each picture differs from the last only in what is changed.
class HospitalLight : public GameTest {
protected:
    HospitalLight() { restart({.game = {.screen_size = {1280, 720}}}); }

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
spawn Sight
frames 2
)");
    }

    /// Starts and ends with the flashlight on at the darkest setting.
    Seen see(const View& view) {
        play(std::string("place Player ") + view.stand + "\n place Sight " + view.look_at + "\n look Sight");
        Seen seen;
        seen.lit = at_brightness(1);
        play("key F \n wait 2");
        seen.dark = at_brightness(1);
        seen.bright = at_brightness(3);
        play("key F \n wait 2");
        at_brightness(1);
        return seen;
    }

    Brightness at_brightness(int level) {
        play("store Wyn_Brightness " + std::to_string(level) +
             "\n call GameManagerr:GameController_InGame.Brightness_Check \n frames 2");
        return brightness_of(playtest().picture());
    }
};

// Away from the lamps, a player without the light sees little, and wants it.
TEST_F(HospitalLight, TheDarkCallsForTheFlashlightWhichLiftsWhatItLightsAndTheBrightSettingLiftsTheDarkByHalf) {
    const View views[] = {
        // On waking: the isolation room, its doorway and the passage beyond, whose far end no lamp lights.
        {"waking", "-11.2,0,17", "6,1.6,17"},
        // From that doorway down the passage, under its failing tube and past the windows.
        {"doorway", "-7.6,0,17", "6,1.6,17"},
        // Just inside the front door, across the reception and into the corridor beyond it.
        {"entrance", "22.5,0,0.8", "22.5,1.6,23"},
    };
    wake_with_the_flashlight();
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        const Seen seen = see(view);
        EXPECT_LE(seen.dark.whole, 20) << "without the light";
        EXPECT_GT(seen.dark.whole, 8) << "dark, but not black";
        EXPECT_GE(seen.lit.centre, 2.5 * seen.dark.centre)
            << "light on " << seen.lit.centre << ", off " << seen.dark.centre;
        EXPECT_GE(seen.bright.whole, 1.5 * seen.dark.whole)
            << "bright " << seen.bright.whole << ", dark " << seen.dark.whole;
        EXPECT_GE(seen.bright.centre, 1.5 * seen.dark.centre)
            << "bright " << seen.bright.centre << ", dark " << seen.dark.centre;
    }
}

}  // namespace
}  // namespace nw
