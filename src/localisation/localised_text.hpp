#pragma once

#include <optional>
#include <string>

#include "engine/core/schema.hpp"
#include "engine/ui/lettering.hpp"
#include "localisation/language.hpp"

/// Fields that many localising components have in common. A component derives from these after `Component`, and calls
/// their `describe_...` from its own `describe`.
namespace nw {

struct LookedUpText {
    std::string text;
    FontSet font_set;
};

/// A row of the text tables.
struct TableRow {
    int mTextIndex = 1;
    std::string CurrentText;       ///< The text last looked up.
    std::string Lang_Text_Check;   ///< A note for whoever edits the scene.
    int mLangsIndex = kNoUseCode;  ///< Takes the stored code when the component starts.

    template <class T>
    static void describe_row(Schema<T>& schema) {
        schema.add(MEMBERS(mTextIndex, CurrentText, Lang_Text_Check, mLangsIndex));
    }

    /// Any row, in this component's language. Nothing when `table_field` chooses no table or the code is 99.
    std::optional<LookedUpText> look_up(int table_field, int row, TestOrder order = TestOrder::KoreanFirst,
                                        NoUseTest no_use = NoUseTest::Full) const;
};

/// A font and its material for each `FontSet`.
struct FontSlots {
    Asset<ui::Font> FontEng, FontJpn, FontKor;
    Asset<ui::FontMaterial> FontMatEng, FontMatJpn, FontMatKor;

    template <class T>
    static void describe_fonts(Schema<T>& schema) {
        schema.add(MEMBERS(FontEng, FontJpn, FontKor, FontMatEng, FontMatJpn, FontMatKor));
    }

    /// Where a slot is empty the target keeps its own font or material.
    void apply_font(ui::Lettering& target, FontSet set, int size) const;
};

}  // namespace nw
