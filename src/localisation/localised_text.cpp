/*
 * Joins the language rules to the components' shared fields: one method finds a row's text and
 * font set, the other puts a set's font on a target.
 */
#include "localisation/localised_text.hpp"

namespace nw {

std::optional<LookedUpText> TableRow::look_up(int table_field, int row, TestOrder order, NoUseTest no_use) const {
    const auto stem = table_stem(table_field);
    const Language language = Lang_Resolve(order, mLangsIndex, no_use);
    // Both cases leave before the lookup, which would throw on a missing table or row.
    if (!stem || language == Language::NoUse) return std::nullopt;
    return LookedUpText{Lang_Lookup(*stem, row, language), Lang_FontSet(language)};
}

void FontSlots::apply_font(ui::Lettering& target, FontSet set, int size) const {
    if (const auto& font = choose(set, FontEng, FontJpn, FontKor)) target.font = font;
    if (const auto& material = choose(set, FontMatEng, FontMatJpn, FontMatKor)) target.font_material = material;
    // Unlike font and material, the size is set even when the slots are empty.
    target.font_size = size;
}

}  // namespace nw
