#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/camera.hpp"
#include "engine/render/model_instance.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/rects.hpp"
#include "engine/ui/widget.hpp"
#include "ingame/touch_look.hpp"
#include "interaction/view_flags.hpp"
#include "kits/horror/ui_fade.hpp"
#include "localisation/language.hpp"
#include "localisation/localised_text.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

using testing::IsEmpty;

std::vector<std::string> names_of(const std::vector<Ref<Object>>& objects) {
    std::vector<std::string> names;
    names.reserve(objects.size());
    for (const Ref<Object>& each : objects) names.push_back(each->path());
    return names;
}

// The game's lines and hints, and the on-screen controls, each by its widget.
constexpr const char* kLines[] = {
    "NoticeText", "LockedText",     "t_door",      "t_camera",  "c_flashlight", "c_battery", "MoveHint", "DoorHint",
    "AgainHint",  "FlashlightHint", "BatteryHint", "PaperHint", "LockerHint",   "KeyHint",   "RunHint",  "ExitHint"};
// And the one that stands high, after a continue.
constexpr const char* kHighNotice = "Rester_Notice";
constexpr const char* kControls[] = {
    "DynamicJoystick", "UI_Hand",    "UI_Magnifier",  "RunVButton", "Btn_Flashlight", "Btn_Reload", "BatteryCounter",
    "t_flashlight",    "Btn_Camera", "BtnCameraZoom", "Skip"};

/// Shown, saying something and not faded out: a line without a text, or that its fade has taken to nothing, stays
/// active.
bool seen(const Object& widget) {
    if (!widget.shown()) return false;
    if (const Ref<ui::Label> label = widget.get<ui::Label>(); label && label->text.empty()) return false;
    for (Ref<Object> each = &const_cast<Object&>(widget); each; each = each->parent()) {
        if (const Ref<ui::CanvasGroup> group = each->get<ui::CanvasGroup>(); group && group->alpha <= 0.01F)
            return false;
    }
    return true;
}

class Lines : public GameTest {
protected:
    /// Puts up every line of the scene, hint or notice, each with something to say, as if all had fired at once.
    void put_up_every_line() {
        play("set NoticeText:Label.text \"Something is written on the wall behind the door.\"");
        play("set LockedText:Label.text \"Locked. The key must be somewhere near.\"");
        for (const char* name : kLines) {
            if (const Ref<Object> line = find(name)) line->show();
        }
        object(kHighNotice).show();
        for (const char* name : kLines) {
            if (const Ref<Object> line = find(name); line && line->get<Grel_UIFade>())
                line->get<Grel_UIFade>()->FadeIn();
        }
        play("wait 1");
        ui::lay_out();
    }

    /// The lines, hints and notices, painted over the widget.
    std::vector<std::string> lines_over(const ui::Widget& widget) {
        std::vector<std::string> names;
        for (const Ref<Object>& each : ui::drawn_over(widget)) {
            for (Ref<Object> above = each; above; above = above->parent()) {
                if (above->name() == kHighNotice || std::ranges::find(kLines, above->name()) != std::end(kLines)) {
                    names.push_back(each->path());
                    break;
                }
            }
        }
        return names;
    }

    /// The shown lines and controls whose widgets take in the point, give or take the size of a small thing.
    std::vector<std::string> covering(Vec2 point) { return covering(ui::centred(point, Vec2(24))); }

    /// The same for a rectangle on the screen.
    std::vector<std::string> covering(const Rect& thing) {
        std::vector<std::string> names;
        const auto cover = [&](const char* name) {
            const Ref<Object> each = find(name);
            if (each && seen(*each) && !ui::is_empty(ui::overlap(thing, each->get<ui::Widget>()->screen_rect()))) {
                names.emplace_back(name);
            }
        };
        std::ranges::for_each(kLines, cover);
        std::ranges::for_each(kControls, cover);
        return names;
    }
};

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

// What a page, a thing examined or a monitor shows is read under no line: a hint or notice that is up meanwhile,
// or comes up, lies elsewhere. In the longest languages and in Arabic, whose lines are taller.
TEST_F(Lines, NoLineLiesOverTheTextOfAnOpenPaperCloseUpOrMonitor) {
    struct Case {
        const char* language;
        const char* way;   // to the view, open
        const char* text;  // the widget of what it says
    };
    constexpr const char* kLetter =
        "scene 02_00_Tutorial \n wait 10.5 \n place Player -0.5,0,11.25 \n frames 2 \n"
        "call TutorialManager:TutorialManager.Btn_Tutorail_Effect05 \n look Letter \n key R \n wait 1";
    const Case cases[] = {
        {"0", kLetter, "CloseUpText"},
        {"11", kLetter, "CloseUpText"},
        {"10", kLetter, "CloseUpText"},
        {"15", kLetter, "CloseUpText"},
        {"11",
         "scene 03_Hospital \n wait 10.5 \n hide Girl \n place Player 43.6,3.6,46.5 \n frames 30 \n"
         "walk DirectorsNotes \n use DirectorsNotes \n wait 1.2 \n expect shown NoticeText",
         "CloseUpText"},
        {"10",
         "scene 03_Hospital \n wait 10.5 \n hide Girl \n place Player 11.3,3.6,45.6 \n frames 30 \n walk Teddy \n"
         "use Teddy \n wait 1.5",
         "itemName"},
        {"15",
         "scene 03_Hospital \n wait 10.5 \n hide Girl \n place Player 12,0,4.2 \n frames 30 \n walk Monitor \n"
         "use Monitor \n wait 1 \n expect shown ReceptionCamera",
         "ReceptionCamera/Screen/Marks/Clock"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} in language {}", each.text, each.language));
        restart();
        play(fmt::format("store Wyn_CK_Lang {} \n {}", each.language, each.way));
        put_up_every_line();
        play("expect fits");
        ASSERT_TRUE(seen(object(each.text)));
        EXPECT_THAT(lines_over(*object(each.text).get<ui::Widget>()), IsEmpty());
    }
}

// The sign that shows the way out reads from where a player stands to use the locked door: the middle of the room and
// the key table, looking at the door, with any hint or line up.
TEST_F(Lines, TheWayOutSignReadsFromTheRoomAndTheKeyTable) {
    play("store Wyn_CK_Lang 0 \n scene 02_00_Tutorial \n wait 10.5");
    // The signs of the room are one surface of its model.
    Aabb sign;
    for (const Model::Node& node : on<ModelInstance>("VisitorsRoom").model->nodes) {
        for (const Model::Surface& surface : node.surfaces) {
            if (surface.material && surface.material->name == "signs") sign = surface.mesh->bounds;
        }
    }
    ASSERT_FALSE(sign.empty());
    for (const char* stand : {"0,0,11.5", "1.2,0,13.5"}) {
        SCOPED_TRACE(stand);
        play(fmt::format("place Player {} \n frames 2 \n look LockedDoor", stand));
        put_up_every_line();
        Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
        for (const Vec3& corner : sign.corners()) {
            const Vec3 point = Camera::main()->world_to_screen(corner);
            ASSERT_GT(point.z, 0);
            low = glm::min(low, Vec2(point));
            high = glm::max(high, Vec2(point));
        }
        const Rect on_screen = ui::between(low, high);
        const Rect screen{0, 0, 1280, 720};
        EXPECT_TRUE(screen.contains(on_screen.min()) && screen.contains(on_screen.max()))
            << "the whole sign is in view";
        EXPECT_THAT(covering(on_screen), IsEmpty());
    }
}

// A label whose text is long in some language shrinks no further than reads, and wraps in its box past that: the
// tutorial's Skip button and the notes under the difficulties, in the languages whose words are longest.
TEST_F(Lines, NoLabelShrinksUnreadablySmallAndEachKeepsToItsBox) {
    struct Case {
        Language language;
        const char* scene;
        const char* label;
        const char* button;     // that carries it
        const char* neighbour;  // from which it stays apart
        int row;                // of the menu's table, or 0 for the text that its own component gives it
    };
    const Case cases[] = {
        {Language::German, "02_00_Tutorial", "Hints/Skip", "Hints/Skip", "RunVButton", 0},
        {Language::Russian, "02_00_Tutorial", "Hints/Skip", "Hints/Skip", "RunVButton", 0},
        {Language::Russian, "01_MenuScene", "EasyButton/Hint", "EasyButton", "EasyButton/Text", 21},
        {Language::Russian, "01_MenuScene", "NormalButton/Hint", "NormalButton", "NormalButton/Text", 19},
        {Language::Russian, "01_MenuScene", "HardButton/Hint", "HardButton", "HardButton/Text", 17},
        {Language::Russian, "01_MenuScene", "Btn_GhostMode/Hint", "Btn_GhostMode", "Btn_GhostMode/Text", 23},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", each.label, language_name(each.language)));
        restart();
        play(fmt::format("store Wyn_CK_Lang {} \n scene {} \n wait 10.5", static_cast<int>(each.language), each.scene));
        auto& label = on<ui::Label>(each.label);
        if (each.row > 0) label.text = Lang_Lookup("MenuTextData", each.row, each.language);
        ui::lay_out();
        EXPECT_GE(label.fit().font_size, ui::Label::kSmallestReadableSize) << label.text;
        EXPECT_FALSE(label.fit().overflows) << label.text;
        const Rect box = label.screen_rect();
        EXPECT_TRUE(ui::is_empty(ui::overlap(box, object(each.neighbour).get<ui::Widget>()->screen_rect())));
        const Rect button = object(each.button).get<ui::Widget>()->screen_rect();
        EXPECT_EQ(ui::around(button, box), button) << "within its button";
    }
}

// The hints and the lines lie where no thumb is: the stick's corner, the buttons on both sides, in either hand's
// layout, on a narrow, an ordinary and a wide screen.
TEST_F(Lines, NoLineLiesOverAnOnScreenControlInEitherHand) {
    const auto& lines = kLines;
    const auto& controls = kControls;
    for (const glm::ivec2 screen : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2400, 1080)}) {
        for (const char* hand : {"1", "0"}) {
            SCOPED_TRACE(fmt::format("{}x{}, Wyn_HandControl {}", screen.x, screen.y, hand));
            playtest::Options options;
            options.game.screen_size = screen;
            restart(options);
            play(fmt::format("store Wyn_HandControl {} \n scene 02_00_Tutorial \n wait 10.5", hand));
            play("show FlashLight_UI \n show Camera_UI \n show BtnCameraZoom");
            for (const char* line : lines) play(fmt::format("show {}", line));
            for (const bool in_view : {false, true}) {  // where the hints hang while a close-up is open, too
                ViewFlags::UsingShowItem = in_view;
                frames(1);
                ui::lay_out();
                for (const char* line : lines) {
                    const Rect box = object(line).get<ui::Widget>()->screen_rect();
                    for (const char* control : controls) {
                        const Rect place = object(control).get<ui::Widget>()->screen_rect();
                        EXPECT_TRUE(ui::is_empty(ui::overlap(box, place)))
                            << line << " lies over " << control << (in_view ? " in a close-up" : "");
                    }
                }
            }
            ViewFlags::UsingShowItem = false;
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

// Keys are read where they lie, so the hints and the caps on the controls name each by what the player's own keyboard
// has printed there, in any language, and again when the layout changes.
TEST_F(Lines, TheKeysAreNamedAsThePlayersKeyboardLabelsThem) {
    struct Case {
        const char* language;  // the stored code
        const char* keyboard;
        const char* move;     // the first hint
        const char* battery;  // the hint beside the battery
        const char* reload;   // the battery button's cap
        const char* walk;     // and two caps of the pause menu's legend
        const char* lean;
    };
    const Case cases[] = {
        {"0", "us", "Walk with W A S D. Move the mouse to look around.", "F switches the flashlight. Q recharges it.",
         "Q", "WASD", "Z  X"},
        {"9", "fr", "Marche avec Z Q S D. Bouge la souris pour regarder.", "F allume la lampe. A la recharge.", "A",
         "ZQSD", "W  X"},
        {"11", "de", "Geh mit W A S D. Bewege die Maus, um dich umzusehen.", "F schaltet die Lampe. Q lädt sie auf.",
         "Q", "WASD", "Y  X"},
        {"0", "fr", "Walk with Z Q S D. Move the mouse to look around.", "F switches the flashlight. A recharges it.",
         "A", "ZQSD", "W  X"},
    };
    const auto hint = [this](const std::string& name) {
        play("key H \n frames 1");  // a key that does nothing, so that the keys' wording is shown
        EXPECT_TRUE(object(name + "/Text").shown()) << name;
        return on<ui::Label>(name + "/Text").text;
    };
    const auto cap = [this](const std::string& control) { return on<ui::Label>(control + "/Cap/Name").text; };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("language {} on a {} keyboard", each.language, each.keyboard));
        restart();
        play(fmt::format("device keyboard {} \n store Wyn_CK_Lang {} \n scene 02_00_Tutorial \n wait 10.5",
                         each.keyboard, each.language));
        EXPECT_EQ(hint("MoveHint"), each.move);
        play(
            "walk FirstDoor \n open FirstDoor \n walk FirstDoorway \n walk 0,0,9 \n walk Flashlight \n"
            "use Flashlight \n walk 0,0,10.4 \n expect shown BatteryHint \n expect shown Btn_Reload");
        EXPECT_EQ(hint("BatteryHint"), each.battery);
        EXPECT_EQ(cap("Btn_Reload"), each.reload);
        play("key P \n frames 2 \n expect shown Legend");
        EXPECT_EQ(cap("Walk"), each.walk);
        EXPECT_EQ(cap("Lean"), each.lean);
    }
    play("device keyboard de \n frames 1");
    EXPECT_EQ(cap("Lean"), "Y  X");
    EXPECT_EQ(cap("Walk"), "WASD");

    restart();
    play("store Wyn_CK_Lang 0 \n scene 02_00_Tutorial \n wait 10.5");
    EXPECT_EQ(hint("MoveHint"), "Walk with W A S D. Move the mouse to look around.");
    play("device keyboard fr");
    EXPECT_EQ(hint("MoveHint"), "Walk with Z Q S D. Move the mouse to look around.");
}

// A player walks up to what they are to take, turns to it and lowers their eyes from the level until the crosshair is
// on it. All the way down it lies in the open: under no line that is up then, hint or notice, and under no control.
TEST_F(Lines, WhatThePlayerTakesLiesClearOfTheLinesAndControlsAsTheyLookDownAtIt) {
    struct Case {
        const char* thing;
        const char* line;  // what is up meanwhile
        const char* way;   // to where the player takes it
    };
    const Case cases[] = {
        {"Flashlight", "FlashlightHint",
         "scene 02_00_Tutorial \n wait 10.5 \n place Player 0,0,8.6 \n frames 2 \n"
         "call TutorialManager:TutorialManager.Btn_Tutorail_Effect03"},
        {"Battery", "BatteryHint",
         "scene 02_00_Tutorial \n wait 10.5 \n place Player 0,0,10 \n frames 2 \n"
         "call TutorialManager:TutorialManager.Btn_Tutorail_Effect04"},
        {"Key", "KeyHint",
         "scene 02_00_Tutorial \n wait 10.5 \n place Player -0.25,0,14.2 \n frames 2 \n"
         "call TutorialManager:TutorialManager.Btn_Tutorail_Effect07"},
        // Straight from the passage, while its notice sends the player in for the key.
        {"KeyA", "NoticeText",
         "scene 03_Hospital \n wait 10.5 \n hide Girl \n place Player -7.4,0,17 \n walk PaddedCellDoor \n"
         "open PaddedCellDoor"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.thing);
        restart();
        play(each.way);
        play(fmt::format("walk {} \n look {} \n expect shown {}", each.thing, each.thing, each.line));
        auto& look = on<FirstPersonExample_Cam>("Player");
        const float aimed = look.rotation;
        ASSERT_LT(aimed, 0) << "it lies below the eye";
        const Vec3 thing = object(each.thing).position();
        int seen = 0;
        for (float pitch = 0; pitch >= aimed; pitch -= 1) {
            look.rotation = pitch;
            frames(1);
            ui::lay_out();
            const Vec3 point = Camera::main()->world_to_screen(thing);
            if (point.z <= 0 || !Rect{0, 0, 1280, 720}.contains(Vec2(point))) continue;
            ++seen;
            EXPECT_THAT(covering(Vec2(point)), IsEmpty()) << "looking " << -pitch << " degrees down";
        }
        EXPECT_GT(seen, 0);
    }
}

}  // namespace
}  // namespace nw
