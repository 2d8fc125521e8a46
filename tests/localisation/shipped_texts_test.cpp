/*
 * Checks the real text tables against the real scenes, once for each language. The tables are
 * first compared with the English ones; then the game is launched on a device set to the language,
 * the scenes are loaded in turn, and the texts that their components name are put on the labels
 * and measured. A second, narrower suite looks at where short texts break into lines. Texts are
 * placed directly instead of playing up to each moment, so hidden panels are covered too.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/input/input.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/lettering.hpp"
#include "interaction/doors/door.hpp"
#include "interaction/items/close_up.hpp"
#include "interaction/items/interact_object.hpp"
#include "interaction/triggers/text_notices.hpp"
#include "localisation/csv_reader.hpp"
#include "localisation/label_localisers.hpp"
#include "localisation/text_mesh_localisers.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

// The loops below run over the indices 1 to 8 and leave out index 0.
constexpr int kShippedScenes = 9;

/// Those on hidden objects too: most texts wait on a panel that is not open.
template <class T>
List<Ref<T>> every() {
    List<Ref<T>> all;
    for (const auto& root : root_objects()) {
        for (const Ref<T>& component : root->get_all_in_children<T>(Hidden::Include)) all.push_back(component);
    }
    return all;
}

}  // namespace

class ShippedTexts : public GameTest, public testing::WithParamInterface<int> {
protected:
    // The test parameter is the language's code, the same number that the game keeps in its store.
    static Language language() { return static_cast<Language>(GetParam()); }

    /// Puts each text of the scene on its label, as its component would when its moment comes, with the keys that it
    /// names named as a keyboard labels them.
    template <class Check>
    void for_every_label(Check check) {
        // The check runs straight after each text is set, because several components may write to
        // one label and the next would replace the text. All items, for example, share the label
        // itemName.
        const auto put = [&](ui::Label& label, int table, int row) {
            label.text = input().naming_keys(Lang_Lookup(table_stem(table).value(), row, language()));
            check(label);
        };
        for (const auto& text : every<StartingLabelLocaliser>()) {
            put(*text->Lang_Obj_Kor->get<ui::Label>(), text->mMenuIndex, text->mTextIndex);
        }
        for (const auto& notice : every<Tavo_D_TriggerTextShow>()) {
            put(*notice->UItext, notice->mMenusIndex, notice->mTextIndex);
        }
        for (const auto& door : every<Grel_DynamicObject>()) {
            // A door may have no label, and then it has no text to check.
            if (door->UItext) put(*door->UItext, door->mMenusIndex, door->mTextIndex);
        }
        for (const auto& paper : every<Item_Show_Screen>()) {
            put(*paper->ItemNameDetailtext, paper->mMenusIndex, paper->m_Detail_TextIndex);
        }
        for (const auto& item : every<Grel_InteractObject>()) {
            // Items without this flag do not put their detail text on the shared label, so
            // measuring it there would prove nothing.
            if (item->b_down_DetailNameText_Used)
                put(on<ui::Label>("itemName"), item->mMenusIndex, item->m_Detail_TextIndex);
        }
    }

    void expect_every_text_to_fit() {
        for_every_label([](ui::Label& label) { expect_fit(label); });
        for (const auto& sign : every<TextMeshLocaliser>()) {
            sign->TextGO->text = Lang_Lookup(table_stem(sign->mMenusIndex).value(), sign->mTextIndex, language());
            expect_fit(*sign->TextGO);
        }
    }

    void launch() {
        // The device's language is set before the launch, since the game takes its own from it.
        // The assertion below confirms that it stored the expected code.
        play(fmt::format("device language {} \n launch \n until 10 scene 00_SplashScene", language_name(language())));
        ASSERT_EQ(stored_language_code(), GetParam());
    }

private:
    template <class Text>
    static void expect_fit(Text& text) {
        // Works for labels and text meshes alike, as both offer fit(). The path and the text are
        // printed because one test goes through hundreds of possible places.
        EXPECT_FALSE(text.fit().overflows) << text.object().path() << ": " << text.text;
        EXPECT_EQ(text.fit().missing_glyphs, 0) << text.object().path() << ": " << text.text;
    }
};

TEST_P(ShippedTexts, TheTablesHaveEveryRowAndNoSentenceIsLeftInEnglish) {
    // Counted in bytes, not characters: seven Korean syllables already take 21 bytes in UTF-8.
    // Texts up to this length may equal the English, as names and short loan words do.
    constexpr std::size_t kLongestSharedWords = 20;
    for (const char* stem : {"GameTextData", "MenuTextData"}) {
        const std::string english = fmt::format("{}_English", stem);
        const std::string own = fmt::format("{}_{}", stem, language_name(language()));
        // The counts must agree before the loop, which reads both tables with the same row number.
        ASSERT_EQ(CSVReader::Read(own)->rows.count(), CSVReader::Read(english)->rows.count());
        for (int row = 0; row < CSVReader::Read(own)->rows.count(); ++row) {
            EXPECT_EQ(CSVReader::text_at(own, row, "Key"), CSVReader::text_at(english, row, "Key"));
            const std::string text = Lang_Lookup(stem, row, language());
            if (language() == Language::English || text.size() <= kLongestSharedWords) continue;
            EXPECT_NE(text, CSVReader::text_at(english, row, "English"));
        }
    }
}

TEST_P(ShippedTexts, EverySceneLoadsAndEveryTextFitsItsBox) {
    launch();
    for (int index = 1; index < kShippedScenes; ++index) {
        SCOPED_TRACE(scenes().name_at(index));
        // The script first checks the scene as it stands after loading; the next call then puts in
        // the texts that would appear later.
        play("scene " + scenes().name_at(index) + "\n expect fits");
        expect_every_text_to_fit();
    }
}

/// The letters of a line, without its spaces and punctuation.
std::u32string letters_of(const std::string& line) {
    // Besides ASCII marks these are the no-break space, the ideographic comma and full stop, their
    // full-width relatives, corner brackets and curly quotes.
    constexpr std::u32string_view kMarks =
        U" .,!?:;()\"\u00A0\u3001\u3002\uFF0C\uFF01\uFF1F\uFF1A\uFF08\uFF09\u300C\u300D\u201C\u201D";
    std::u32string letters;
    for (std::size_t at = 0; at < line.size();) {
        const auto lead = static_cast<unsigned char>(line[at]);
        // Decodes UTF-8 by hand, so the line must hold whole characters. The first byte gives the
        // length, and the mask keeps its payload bits. For the bytes C3 A9 the length is 2 and the
        // mask 1F, which leaves 3; shifted by six bits and joined with 29 it gives E9, the letter
        // é.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(line[at + i]) & 0x3F);
        if (kMarks.find(code) == std::u32string_view::npos) letters += code;
        at += length;
    }
    return letters;
}

/// Thai, Japanese, Chinese and Korean, which break lines between words that no space divides, or only at spaces. The
/// hints, notices, prompts and subtitles, short texts that wrap.
class ShortTexts : public ShippedTexts {};

TEST_P(ShortTexts, BreakWhereAReaderOfTheLanguageWouldAndLeaveNoLineWithALoneWordOrCharacter) {
    launch();
    for (int index = 1; index < kShippedScenes; ++index) {
        SCOPED_TRACE(scenes().name_at(index));
        play("scene " + scenes().name_at(index));
        for_every_label([](ui::Label& label) {
            const std::vector<std::string> lines = label.lines();
            if (lines.size() < 2 || lines.size() > 4) return;  // longer, it is a page
            const std::string where = fmt::format("{}: {}", label.object().path(), fmt::join(lines, " / "));
            for (const std::string& line : lines) {
                const std::u32string letters = letters_of(line);
                // A line of nothing but punctuation has no letters, and front() must not be called
                // on an empty string, so that case is let through first.
                EXPECT_TRUE(letters.empty() || letters.front() != U'\u0E46')
                    << where;  // the mark that repeats a Thai word
            }
            const std::u32string last = letters_of(lines.back());
            // Korean breaks at spaces, so a last line without one is a lone word. Japanese and
            // Chinese have no such spaces, so there a last line needs at least two letters. Thai
            // gets no check of its last line, only the one on the repeat mark above.
            if (language() == Language::Korean) {
                EXPECT_NE(lines.back().find(' '), std::string::npos) << where;
            } else if (language() != Language::Thai) {
                EXPECT_GT(last.size(), 1U) << where;
            }
            // The Chinese word for a torch must not be split: if the text has it, one line must
            // hold it whole.
            if (label.text.find("手电筒") != std::string::npos) {
                EXPECT_TRUE(std::ranges::any_of(lines, [](const auto& line) {
                    return line.find("手电筒") != std::string::npos;
                })) << where;
            }
        });
    }
}

// A fixture class of its own lets these tests run for four languages while those of its base run
// for the full range.
INSTANTIATE_TEST_SUITE_P(Languages, ShortTexts,
                         testing::Values(static_cast<int>(Language::Korean), static_cast<int>(Language::Japanese),
                                         static_cast<int>(Language::Chinese), static_cast<int>(Language::Thai)),
                         [](const auto& code) {
                             return std::string(language_name(static_cast<Language>(code.param)));
                         });

// The range leaves out its upper end, so the codes go from 0 to kLanguageCount - 1. The names
// replace bare numbers in the test output.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedTexts, testing::Range(0, kLanguageCount), [](const auto& code) {
    return std::string(language_name(static_cast<Language>(code.param)));
});

}  // namespace nw
