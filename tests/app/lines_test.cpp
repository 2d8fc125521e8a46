#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/label.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/rects.hpp"
#include "engine/ui/widget.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

using testing::IsEmpty;

std::vector<std::string> names_of(const std::vector<Ref<Object>>& objects) {
    std::vector<std::string> names;
    for (const Ref<Object>& each : objects) names.push_back(each->path());
    return names;
}

class Lines : public GameTest {};

// A notice says what to do at a pad or a paper, so it must be read while that is open: whole, and under nothing.
TEST_F(Lines, ANoticeIsReadWholeAboveThePadOrPaperThatItExplains) {
    struct Case {
        const char* language;  // the stored code
        const char* stand;     // where the notice fires
        const char* thing;     // the pad or paper beside it
    };
    const Case cases[] = {
        {"11", "22.5,3.6,62.6", "Charge"},          // the bomb, in German
        {"2", "33.6,3.6,55", "TheatrePad"},         // in Japanese
        {"15", "22.5,0,-2", "GatePad"},             // in Arabic
        {"10", "43.6,3.6,46.5", "DirectorsNotes"},  // a clue paper, in Russian
        {"6", "43.6,3.6,46.5", "DirectorsNotes"},   // and in Thai
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} in language {}", each.thing, each.language));
        restart();
        play(fmt::format("store Wyn_CK_Lang {} \n scene 03_Hospital \n wait 10.5 \n hide Girl", each.language));
        play(fmt::format("place Player {} \n frames 30 \n walk {} \n use {} \n wait 1.2", each.stand, each.thing,
                         each.thing));
        play("expect shown NoticeText \n expect fits");
        ui::Label& notice = on<ui::Label>("NoticeText");
        EXPECT_THAT(notice.text, testing::Not(IsEmpty()));
        ui::lay_out();
        EXPECT_THAT(names_of(ui::drawn_over(notice)), IsEmpty());
    }
}

// The hints and the lines lie where no thumb is: the stick's corner, the buttons on both sides, in either hand's
// layout, on a narrow, an ordinary and a wide screen.
TEST_F(Lines, NoLineLiesOverAnOnScreenControlInEitherHand) {
    const char* lines[] = {"NoticeText", "LockedText", "t_door",    "t_camera",       "c_flashlight", "c_battery",
                           "MoveHint",   "DoorHint",   "AgainHint", "FlashlightHint", "BatteryHint",  "PaperHint",
                           "LockerHint", "KeyHint",    "RunHint",   "ExitHint"};
    const char* controls[] = {"DynamicJoystick",
                              "UI_Hand",
                              "UI_Magnifier",
                              "RunVButton",
                              "Btn_Flashlight",
                              "Btn_Reload",
                              "BatteryCounter",
                              "t_flashlight",
                              "Btn_Camera",
                              "BtnCameraZoom",
                              "Skip"};
    for (const glm::ivec2 screen : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2400, 1080)}) {
        for (const char* hand : {"1", "0"}) {
            SCOPED_TRACE(fmt::format("{}x{}, Wyn_HandControl {}", screen.x, screen.y, hand));
            playtest::Options options;
            options.game.screen_size = screen;
            restart(options);
            play(fmt::format("store Wyn_HandControl {} \n scene 02_00_Tutorial \n wait 10.5", hand));
            play("show FlashLight_UI \n show Camera_UI \n show BtnCameraZoom");
            for (const char* line : lines) play(fmt::format("show {}", line));
            frames(1);
            ui::lay_out();
            for (const char* line : lines) {
                const Rect box = object(line).get<ui::Widget>()->screen_rect();
                for (const char* control : controls) {
                    const Rect place = object(control).get<ui::Widget>()->screen_rect();
                    EXPECT_TRUE(ui::is_empty(ui::overlap(box, place))) << line << " lies over " << control;
                }
            }
        }
    }
}

// The tutorial names the controls that the player plays with: keys on a computer until a finger touches the screen,
// the buttons on a phone, and whichever was pressed last.
TEST_F(Lines, TheTutorialsHintsNameTheKeysToAKeyboardAndTheButtonsToAFinger) {
    const auto wording = [this](const std::string& hint) {
        const std::string keys = hint + "/Text", touch = hint + "/TouchText";
        EXPECT_NE(object(keys).shown(), object(touch).shown()) << hint;
        return on<ui::Label>(object(keys).shown() ? keys : touch).text;
    };
    play("store Wyn_CK_Lang 0 \n scene 02_00_Tutorial \n wait 10.5 \n expect shown MoveHint");
    EXPECT_EQ(wording("MoveHint"), "Walk with W A S D. Move the mouse to look around.");
    play("walk FirstDoor \n expect shown DoorHint");  // by the stick and the touchpad
    EXPECT_EQ(wording("DoorHint"), "Aim at the door, then tap the hand.");
    play("key E \n frames 1");
    EXPECT_EQ(wording("DoorHint"), "Aim at the door, then press E.");
    play("tap RunVButton \n frames 1");  // the mouse, standing in for a finger
    EXPECT_EQ(wording("DoorHint"), "Aim at the door, then press E.");

    restart();
    playtest().device().platform_kind = platform::Kind::Android;
    play("store Wyn_CK_Lang 0 \n scene 02_00_Tutorial \n wait 10.5");
    EXPECT_EQ(wording("MoveHint"), "Walk with the stick. Drag the screen to look around.");
}

}  // namespace
}  // namespace nw
