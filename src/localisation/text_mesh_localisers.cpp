/*
 * Sets the text of a mesh, and in some components its font, for the current language. The
 * table-driven ones look up a row through look_up and change nothing on the text when it returns
 * nothing. The others choose from texts or fonts held in their own fields.
 */
#include "localisation/text_mesh_localisers.hpp"

namespace nw {

void TextMeshLocaliser::describe(Schema<TextMeshLocaliser>& schema) {
    describe_row(schema);
    schema.add(MEMBERS(TextGO, mMenusIndex, ChageFont));
}

void TextMeshLocaliser::on_start() {
    // The code must be in place before ChageFont, whose look_up reads it.
    mLangsIndex = stored_language_code();
    ChageFont();
}

void Simple_Text_LangChange::describe(Schema<Simple_Text_LangChange>& schema) {
    schema.inherit<TextMeshLocaliser>();
    describe_sized_fonts(schema);
}

void Simple_Text_LangChange::ChageFont() {
    if (!TextGO) return;
    // Font and text change together or not at all: at 99, or without a table, the mesh keeps both.
    if (const auto found = look_up(mMenusIndex, mTextIndex)) {
        apply_sized_font(*TextGO, found->font_set);
        TextGO->text = CurrentText = found->text;
    }
}

void Simple_Text_LangChange_No_FontChange::ChageFont() {
    if (!TextGO) return;
    // The object is shown even when the lookup finds nothing and the text stays as it was.
    TextGO->object().show();
    if (const auto found = look_up(mMenusIndex, mTextIndex)) TextGO->text = CurrentText = found->text;
}

void Simple_Text_LangChange_UPD::describe(Schema<Simple_Text_LangChange_UPD>& schema) {
    describe_sized_fonts(schema);
    schema.add(MEMBERS(TextGO, TextEng, TextJpn, TextKor, ChageFont));
}

void Simple_Text_LangChange_UPD::ChageFont() {
    if (!TextGO) return;
    // This does not heed 99, which counts as English here, so font and text are replaced in any
    // case.
    const FontSet language = three_way_language();
    apply_sized_font(*TextGO, language);
    TextGO->text = choose(language, TextEng, TextJpn, TextKor);
}

void FontChage::describe(Schema<FontChage>& schema) {
    schema.add(MEMBERS(otherFont, b_Font00, b_Font01, b_Font02, b_Font03, Font01, Font02, Font03, FontMat00, FontMat01,
                       FontMat02, FontMat03, ChageFont));
}

void FontChage::ChageFont() {
    constexpr int kFontSize = 90;
    // Assigns whatever the slot holds, even an empty one, whereas FontSlots::apply_font would keep
    // the target's own.
    const auto force = [this](const Asset<ui::Font>& font, const Asset<ui::FontMaterial>& material) {
        otherFont->font = font;
        otherFont->font_material = material;
        otherFont->font_size = kFontSize;
    };
    // The flags are independent and tested in order, so with several set the last one wins, and
    // with none the target is untouched.
    if (b_Font00) force(ui::builtin_font(), FontMat00);
    if (b_Font01) force(Font01, FontMat01);
    if (b_Font02) force(Font02, FontMat02);
    if (b_Font03) force(Font03, FontMat03);
}

}  // namespace nw
