/*
 * Checks the story boards and the tutorial hints on small scenes that are built as text. The
 * loaders generate one object per panel or hint and wire it to the script under test by name; the
 * tests then store a language or progress value, call a script method and look at which objects
 * are shown. The stored values are read by the scripts at those calls, so they are set beforehand.
 */
#include <fmt/format.h>

#include "support/game_test.hpp"

namespace nw {
namespace {

class Story : public GameTest {
protected:
    // Builds a board for the script named after its number of panels. Each panel begins with its
    // English slot shown and the other two hidden, so a slot that the script doesn't touch keeps
    // that state. Doubled braces come out of the formatter as single ones.
    void load_board(int panels) {
        std::string fields;
        std::string objects;
        for (int panel = 1; panel <= panels; ++panel) {
            fields += fmt::format(
                "Story0{0}: P{0}, Story0{0}_Eng: P{0}/Eng, Story0{0}_Kor: P{0}/Kor, Story0{0}_Jpn: P{0}/Jpn, ", panel);
            objects += fmt::format("P{}: {{children: {{Eng: {{}}, Kor: {{active: false}}, Jpn: {{active: false}}}}}}, ",
                                   panel);
        }
        load(fmt::format("{{Sounds: {{prefab: audio_manager}}, {} Board: {{StoryBoard_{}cut: {{{}}}}}}}", objects,
                         panels, fields));
        // Gives the scripts one frame to start before a test looks at them.
        frames(1);
    }

    // The ten hints are all shown at first, which lets a test tell a call that hides the others
    // from one that does nothing.
    void load_hints() {
        std::string names;
        std::string objects;
        for (int hint = 0; hint < 10; ++hint) {
            names += fmt::format("Hint{}, ", hint);
            objects += fmt::format("Hint{}: {{}}, ", hint);
        }
        load(fmt::format("Tutorial: {{TutorialManager: {{TutorialSet: [{}]}}, children: {{{}}}}}", names, objects));
        frames(1);
    }

    // Calls one method and returns the digits of the hints that are then shown, in child order. It
    // takes the last character of each name, so it works for Hint0 to Hint9 but would confuse
    // Hint1 with Hint11.
    std::string hints_after(const std::string& operation) {
        play("call Tutorial:TutorialManager." + operation);
        std::string shown;
        for (const auto& hint : object("Tutorial").children()) {
            if (hint->shown()) shown += hint->name().back();
        }
        return shown;
    }
};

TEST_F(Story, BoardsOpenOnePanelAtATimeInTheStoredLanguage) {
    for (const int panels : {1, 2, 4}) {
        // 7 stands for no language here, and the board is expected to show English. Storing 2
        // later takes effect when the last panel opens, without loading the board again.
        play("store Wyn_CK_Lang 7");
        load_board(panels);
        play("expect shown P1/Eng");
        play(fmt::format(R"(
            store Wyn_CK_Lang 2
            call Board:StoryBoard_{0}cut.Story0{0}_Open
            frames 1
            expect shown P{0}/Jpn
            expect hidden P{0}/Eng
        )",
                         panels));
        // Opening the last panel hides the first, except on the board where they are the same
        // panel.
        EXPECT_EQ(object("P1").shown(), panels == 1);
        play(fmt::format("call Board:StoryBoard_{0}cut.Story_Close \n expect hidden P{0}", panels));
    }
}

// With language 2 stored, the first panel shows its Korean slot and not the Japanese one. The
// English slot stays on as well, because it was shown from the start.
TEST_F(Story, TheThreePanelBoardAlwaysShowsItsKoreanSlot) {
    play("store Wyn_CK_Lang 2");
    load_board(3);
    play("expect shown P1/Kor \n expect shown P1/Eng \n expect hidden P1/Jpn \n expect hidden P3");
}

TEST_F(Story, HintsShowOneAtATimeUntilTheTutorialHasEnded) {
    load_hints();
    // This check leaves all ten hints as they were; the first effect call below is what reduces
    // them to one.
    EXPECT_EQ(hints_after("Tutorial_Set_Check"), "0123456789");
    EXPECT_EQ(hints_after("Btn_Tutorail_Effect07"), "7");
    EXPECT_EQ(hints_after("Btn_Tutorail_Effect02"), "1");
    play("store Wyn_First_Play 0");
    // The same call as above now gives hint 2 instead of 1, because Wyn_First_Play has become 0.
    EXPECT_EQ(hints_after("Btn_Tutorail_Effect02"), "2");
    play("store Wyn_Turorial_Set 5");
    // With the set stored as 5, the call leaves the earlier hint in place.
    EXPECT_EQ(hints_after("Btn_Tutorail_Effect09"), "2");

    // Ending the tutorial doesn't hide the current hint at once. The next effect call clears it,
    // and a freshly loaded tutorial then starts without hints.
    EXPECT_EQ(hints_after("Tutorial_End"), "2");
    EXPECT_EQ(hints_after("Btn_Tutorail_Effect03"), "");
    load_hints();
    play("expect hidden Hint0");
}

}  // namespace
}  // namespace nw
