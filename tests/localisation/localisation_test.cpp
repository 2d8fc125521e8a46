/*
 * Checks the path from a CSV table to the text on a label. The first tests feed strings straight
 * to the table reader; the others write small tables as assets, store a language code, load a
 * scene with localiser components and read what the labels show. The localisers take the code from
 * the store, so it has to be set before the scene runs. Unknown codes, missing rows and missing
 * columns have expected results of their own.
 */
#include <fmt/core.h>

#include "engine/store/store.hpp"
#include "engine/ui/text_mesh.hpp"
#include "localisation/csv_reader.hpp"
#include "localisation/text_mesh_localisers.hpp"
#include "support/game_test.hpp"

namespace nw {

TEST(TextTables, CellsAreSplitUnquotedAndConverted) {
    // A cell that reads as a number as a whole is printed again as one: 007 becomes 7, and
    // 3000000000, too large for 32 bits, turns into 3E+09. Text such as 12abc or nan stays as
    // written. Outer quotes go but doubled inner ones stay doubled, and a backslash is dropped.
    // The last case has one field more than the header, and that field is ignored.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("Hi, you")", "Hi, you"},
        {R"("a ""b"" c")", R"(a ""b"" c)"},
        {R"(C:\path)", "C:path"},
        {"007", "7"},
        {" +5 ", "5"},
        {"1.50", "1.5"},
        {"3000000000", "3E+09"},
        {R"("1,000")", "1000"},
        {"0.00001", "1E-05"},
        {"12abc", "12abc"},
        {"nan", "nan"},
        {"a,dropped", "a"},
    };
    for (const auto& [written, shown] : cases) {
        const TextTable table("Key,English\n1," + written);
        EXPECT_EQ(cell_text(table.rows[0].at("English")), shown) << written;
    }
}

TEST(TextTables, OnlyLinesWithAFirstFieldAreRows) {
    // Line ends may be \r\n, \r or \n. The blank line and the one with an empty first field are
    // skipped, but a first field written as a pair of quotes still makes a row. Of two columns
    // with one name the later wins, unless the row ends before it, as in the last one.
    const TextTable table("Key,A,A\r\n1,x,later\n\r\n,skipped\r\"\",y\n");
    ASSERT_EQ(table.rows.count(), 2);
    EXPECT_EQ(cell_text(table.rows[0].at("A")), "later");
    EXPECT_EQ(cell_text(table.rows[1].at("A")), "y");
    EXPECT_TRUE(TextTable("Key,English\n").rows.empty());
    // Two million surplus commas still make a single row under a header of one column.
    EXPECT_EQ(TextTable("Key\n1" + std::string(2'000'000, ',')).rows.count(), 1);
}

class Localisers : public GameTest {
protected:
    // Row 1 spells out its own table and language, so a label's text tells which file was read.
    // Row 0 holds other words to give away a wrong row.
    Localisers() {
        for (const char* language : {"English", "Korean", "Japanese", "French"}) {
            for (const char* kind : {"Game", "Menu"}) {
                write_asset(fmt::format("text/{}TextData_{}.csv", kind, language),
                            fmt::format("Key,{1}\n0,first\n1,{0} {1}", kind, language));
            }
        }
    }
};

TEST_F(Localisers, EachFollowsTheStoredCodeInItsOwnWay) {
    struct Case {
        std::optional<int> code;
        std::string mesh;
        int font_size;
        std::string label;
    };
    // With no stored code the mesh localisers fall back to Korean and the label ones to English.
    // Code 42 gives English texts, but the mesh takes the Korean font size of 3. Code 99 leaves
    // texts and size as the scene set them.
    const std::vector<Case> cases{
        {std::nullopt, "Game Korean", 3, "Menu English"}, {0, "Game English", 1, "Menu English"},
        {2, "Game Japanese", 2, "Menu Japanese"},         {9, "Game French", 3, "Menu French"},
        {42, "Game English", 3, "Menu English"},          {99, "scene", 50, "scene"},
    };
    for (const Case& expected : cases) {
        // The case without a code has to come first, because a stored code outlives the loading of
        // the next scene.
        if (expected.code) store().set_int(kLanguageKey, *expected.code);
        load(R"(
            Sign:
              TextMesh: {text: scene, font: fonts/title.yaml, font_size: 50}
              Simple_Text_LangChange: {TextGO: ., FontSizeEng: 1, FontSizeJpn: 2, FontSizeKor: 3}
            Plain: {active: false, TextMesh: {text: scene}}
            Caption: {active: false, Label: {text: scene}}
            First: {Label: {text: scene}}
            Localisers:
              Simple_Text_LangChange_No_FontChange: {TextGO: Plain}
              Simple_Text_LangChange_Obj: {Lang_Obj_Kor: Caption, b_NGUI_Text: false, b_TextObjectSelect: true}
              Simple_Text_LangChange_Obj_First: {Lang_Obj_Kor: First})");
        play(fmt::format(R"(
            frames 1
            expect field Sign:TextMesh.text "{0}"
            expect field Sign:TextMesh.font_size {1}
            expect field Plain:TextMesh.text "{0}"
            expect text Caption "{2}"
            expect text First "{2}"
            expect shown Plain
            expect shown Caption
            expect shown First
        )",
                         expected.mesh, expected.font_size, expected.label));
        // Its font slots are empty, which leaves the scene's font, not the built-in one.
        EXPECT_TRUE(on<ui::TextMesh>("Sign").font);
    }
}

TEST_F(Localisers, WhatIsMissingIsNamedAndTheLabelKeepsItsText) {
    // The header's column name is in quotes, and unlike those of a cell they are not removed, so a
    // lookup of plain Korean finds no such column.
    write_asset("text/MenuTextData_Korean.csv", "Key,\"Korean\"\n0,a\n1,b");
    for (const auto& [code, row, message] :
         {std::tuple{0, 7, "MenuTextData_English has no row 7"}, std::tuple{1, 1, "has no column Korean"}}) {
        store().set_int(kLanguageKey, code);
        load(fmt::format("Caption: {{Label: {{text: scene}}, Simple_Text_LangChange_Obj: {{mTextIndex: {}}}}}", row));
        play("frames 1 \n expect text Caption scene");
        EXPECT_TRUE(logged(message));
    }
    // A table that does not exist throws, whereas a missing row or column is logged and leaves the
    // label alone.
    EXPECT_THROW(CSVReader::Read("Nothing"), Fault);
}

TEST_F(Localisers, AVolumeRefreshesItsLabelForItsTag) {
    load(R"(
        Player: {tag: Player, position: [9, 0, 0], SphereCollider: }
        Caption: {active: false, Label: }
        Volume: {BoxCollider: {trigger: true}, NOTFCTN_NGUI: {TargetTag: Player, UI_text_Kor: Caption}})");
    // The player starts 9 units away, outside the volume, so the caption must stay hidden until
    // the player is placed inside. No code is stored, hence the English text.
    play("wait 0.1 \n expect hidden Caption \n place Player Volume \n wait 0.1 \n expect shown Caption");
    play("expect text Caption \"Menu English\"");
}

TEST_F(Localisers, PreparedVariantsAreSwitched) {
    std::string variants, fields;
    // Makes one empty object for each language and a field of the same name that points to it, so
    // the scene grows with the language list.
    for (int code = 0; code < kLanguageCount; ++code) {
        variants += fmt::format("{}: \n", language_name(static_cast<Language>(code)));
        fields += fmt::format("{0}: {0}, ", language_name(static_cast<Language>(code)));
    }
    const std::string scene =
        variants + "Eng: \nJpn: \nKor: \nSwitch:\n  Simple_Text_LangChange_Gameobject: {" + fields + R"(}
  Simple_Text_LangChange_Obj_Update: {Lang_Obj_Eng: Eng, Lang_Obj_Jpn: Jpn, Lang_Obj_Kor: Kor}
  TextMesh:
  Simple_Text_LangChange_UPD: {TextGO: ., TextEng: Eng, TextJpn: Jpn, TextKor: Kor})";
    // The components with three slots show Eng for a language without a slot, such as Indonesian,
    // and for the unknown code 42.
    for (const auto& [code, shown, of_three] :
         {std::tuple{7, "Indonesian", "Eng"}, {2, "Japanese", "Jpn"}, {1, "Korean", "Kor"}, {42, "English", "Eng"}}) {
        store().set_int(kLanguageKey, code);
        load(scene);
        play(fmt::format(R"(
            frames 1
            call Switch:Simple_Text_LangChange_Obj_Update.ChageFont
            call Switch:Simple_Text_LangChange_UPD.ChageFont
            expect shown {0}
            expect shown {1}
            expect field Switch:TextMesh.text {1}
        )",
                         shown, of_three));
        const auto is_shown = [](const auto& root) { return root->shown(); };
        // Counting the shown roots proves that the other variants are hidden: one of the
        // languages, one of the three, and the three named here make five.
        EXPECT_EQ(std::ranges::count_if(root_objects(), is_shown), 5);  // With the switch and the two state objects.
    }
}

TEST_F(Localisers, TheLastForcedFontWinsAndTheTestTablesAreRead) {
    load(
        "Sign: {TextMesh: , FontChage: {otherFont: ., b_Font02: true, Font02: fonts/title.yaml}, Sample: , "
        "Lang_CheckData: }");
    frames(1);
    EXPECT_EQ(on<ui::TextMesh>("Sign").font, on<FontChage>("Sign").Font02);
    EXPECT_EQ(on<ui::TextMesh>("Sign").font_size, 90);
    // The two Korean phrases mean "menu text" and "game text"; both have to appear in the log.
    EXPECT_TRUE(logged("메뉴 텍스트") && logged("게임 텍스트"));
}

}  // namespace nw
