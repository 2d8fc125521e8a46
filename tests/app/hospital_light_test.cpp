#include <string>

#include <gtest/gtest.h>

#include "engine/render/image.hpp"
#include "waking.hpp"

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

// The player wakes with the flashlight in hand; its flicker is held steady too, and the picture is full size.
class HospitalLight : public WakingInTheHospital {
protected:
    HospitalLight() : WakingInTheHospital({1280, 720}) {}

    void wake_with_the_flashlight() {
        wake();
        play(R"(
set ZelDataManager:ZelDataManager.b_Get_FlashLight true
call GameManagerr:GameController_InGame.FlashLight_init
call Player:Grel_Flashlight.FlashLight_Init_Set
call Player:Grel_Flashlight.HasFlashlight
wait 4
set Player:Grel_Flashlight.Enabled false
set Beam:Grel_LightFlicker.enabled false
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

// Away from the lamps, a player without the light sees little, and wants it: in every room and corridor from the bed
// where they wake to door A and the halls beyond it. The warm door, the red lamp and the signs are in several of these.
TEST_F(HospitalLight, TheDarkCallsForTheFlashlightWhichLiftsWhatItLightsAndTheBrightSettingLiftsTheDarkByHalf) {
    const View views[] = {
        // The isolation room: from the bed, out of its doorway and down the passage to door A.
        {"waking", "-11.2,0,17", "6,1.6,17"},
        // From beside its doorway, back across the room to the bed and the straps.
        {"isolation from the doorway", "-8.6,0,16", "-13,1.2,18.5"},
        // From beside the sink, to the barred window and the flashlight's table below it.
        {"isolation to the window", "-9.5,0,18.8", "-11.2,1.3,14.5"},
        // In the doorway, down the passage under its failing tube and past the windows.
        {"isolation doorway", "-7.6,0,17", "6,1.6,17"},
        // Beside the quiet room's door, back along the passage to the isolation room.
        {"passage to the isolation room", "-3,0,16.5", "-8,1.6,17"},
        // From the far side of the passage, across to the bench and the poster beside the quiet room.
        {"passage to the bench", "0.6,0,15.9", "2.2,1.1,18.5"},
        // Inside the quiet room's door, under its lamp, to the wall where key A hangs.
        {"quiet room to the key", "-3,0,19.3", "-4.1,1.3,23"},
        // From the mattress, back to its door.
        {"quiet room to its door", "-4.5,0,22.3", "-4,1.2,18.5"},
        // Past the gurney, east along the passage to the red lamp and door A.
        {"passage to door A", "-2,0,17", "6,1.6,17"},
        // Before door A, under its red lamp and sign.
        {"at door A", "3,0,17", "6,1.5,17"},
        // From the end of the passage, back west to the isolation room.
        {"passage from door A", "4.5,0,17", "-8,1.6,17"},
        // Past door A, north up the west hall to the corner of the northwest hall.
        {"west hall to the north", "7.5,0,19.2", "7.5,1.6,26"},
        // The same place, south down the west hall under its lamp, to the way to reception.
        {"west hall to the south", "7.5,0,18.8", "7.5,1.6,9"},
        // In the southwest hall, east to reception.
        {"southwest hall to reception", "8,0,9.5", "16,1.6,9.5"},
        // In the northwest hall, east past the examination room and the x-ray room.
        {"northwest hall to the east", "9,0,24.5", "21,1.6,24.5"},
        // Just inside the front door, across the reception and into the corridor beyond it.
        {"entrance", "22.5,0,0.8", "22.5,1.6,23"},
    };
    wake_with_the_flashlight();
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        const Seen seen = see(view);
        EXPECT_LE(seen.dark.whole, 20) << "without the light, " << seen.dark.whole;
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
