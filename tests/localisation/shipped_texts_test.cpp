#include <fmt/core.h>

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
    static Language language() { return static_cast<Language>(GetParam()); }

    /// Puts the row on the label, as its component would when its moment comes.
    template <class Label>
    static void expect_fit(Label& label, int table, int row) {
        label.text = Lang_Lookup(table_stem(table).value(), row, language());
        EXPECT_FALSE(label.fit().overflows) << label.object().path() << ": " << label.text;
        EXPECT_EQ(label.fit().missing_glyphs, 0) << label.object().path() << ": " << label.text;
    }

    void expect_every_text_to_fit() {
        for (const auto& text : every<StartingLabelLocaliser>()) {
            expect_fit(*text->Lang_Obj_Kor->get<ui::Label>(), text->mMenuIndex, text->mTextIndex);
        }
        for (const auto& sign : every<TextMeshLocaliser>())
            expect_fit(*sign->TextGO, sign->mMenusIndex, sign->mTextIndex);
        for (const auto& notice : every<Tavo_D_TriggerTextShow>()) {
            expect_fit(*notice->UItext, notice->mMenusIndex, notice->mTextIndex);
        }
        for (const auto& door : every<Grel_DynamicObject>()) {
            if (door->UItext) expect_fit(*door->UItext, door->mMenusIndex, door->mTextIndex);
        }
        for (const auto& paper : every<Item_Show_Screen>()) {
            expect_fit(*paper->ItemNameDetailtext, paper->mMenusIndex, paper->m_Detail_TextIndex);
        }
        for (const auto& item : every<Grel_InteractObject>()) {
            if (!item->b_down_DetailNameText_Used) continue;
            expect_fit(on<ui::Label>("itemName"), item->mMenusIndex, item->m_Detail_TextIndex);
        }
    }
};

TEST_P(ShippedTexts, TheTablesHaveEveryRowAndNoSentenceIsLeftInEnglish) {
    constexpr std::size_t kLongestSharedWords = 20;
    for (const char* stem : {"GameTextData", "MenuTextData"}) {
        const std::string english = fmt::format("{}_English", stem);
        const std::string own = fmt::format("{}_{}", stem, language_name(language()));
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
    play(fmt::format("device language {} \n launch \n until 10 scene 00_SplashScene", language_name(language())));
    ASSERT_EQ(stored_language_code(), GetParam());
    for (int index = 1; index < kShippedScenes; ++index) {
        SCOPED_TRACE(scenes().name_at(index));
        play("scene " + scenes().name_at(index) + "\n expect fits");
        expect_every_text_to_fit();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTexts, testing::Range(0, kLanguageCount), [](const auto& code) {
    return std::string(language_name(static_cast<Language>(code.param)));
});

}  // namespace nw
