/*
 * Fills an object's texts from the row `mMenusIndex` of the text tables, sets their fonts, and
 * shows and hides its floating labels. At the start the language code is stored first, then fonts
 * and texts follow; both steps are public, so they can be run again when the language changes. The
 * hiding routines are chained, the second waiting on the first.
 */
#include "interaction/items/interact_object.hpp"

#include "engine/store/store.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text_mesh.hpp"

namespace nw {
namespace {

constexpr float kLabelTime = 8.5F;

}  // namespace

void Grel_InteractObject::describe(Schema<Grel_InteractObject>& schema) {
    describe_row(schema);
    describe_fonts(schema);
    schema.add(MEMBERS(mMenusIndex, Examined, ExaminableObject));
    schema.add(MEMBERS(ItemName, b_down_DetailNameText_Used, m_Detail_TextIndex, Current_Detail_Text, DetailTextKor,
                       ItemNameDetailtext, ItemNameFontSize_Eng, ItemNameFontSize_Jpn, ItemNameFontSize_Kor));
    schema.add(MEMBERS(b_AddText_Used, Door_2_Text_Used, b_Text_Used_Hide, GO_Text, GO_Text2, TextGO, TextGO2, TextKor,
                       FontSize_Eng, FontSize_Jpn, FontSize_Kor));
    schema.add(MEMBERS(Interactable, b_ObjectRotate, TextEng, TextJpn, DetailTextEng, DetailTextJpn, m_Final_TextIndex,
                       FinalString, Current_Final_Text));
    schema.add(MEMBERS(Wait_Text_ALL_Hide, Wait_Text_ALL_Hide2, ChageFont, Lang_ChageFont));
}

void Grel_InteractObject::on_start() {
    mLangsIndex = stored_language_code();
    ChageFont();
    Lang_ChageFont();
}

void Grel_InteractObject::ChageFont() {
    // The code is read from the store again here, not taken from `mLangsIndex`, with Korean as the
    // default.
    const int code = store().get_int(kLanguageKey, static_cast<int>(Language::Korean));
    const FontSet set = Lang_FontSet(static_cast<Language>(code));
    for (const Ref<ui::TextMesh>& label : {TextGO, TextGO2}) {
        if (label) apply_font(*label, set, choose(set, FontSize_Eng, FontSize_Jpn, FontSize_Kor));
    }
    const int name_size = choose(set, ItemNameFontSize_Eng, ItemNameFontSize_Jpn, ItemNameFontSize_Kor);
    if (ItemNameDetailtext) apply_font(*ItemNameDetailtext, set, name_size);
}

void Grel_InteractObject::Lang_ChageFont() {
    // A text that isn't found leaves both strings as they were.
    if (const auto found = look_up(mMenusIndex, m_Final_TextIndex)) FinalString = Current_Final_Text = found->text;

    if (b_AddText_Used) write_label(TextGO);
    // The second label needs both flags, and takes the same text as the first.
    if (b_AddText_Used && Door_2_Text_Used) write_label(TextGO2);

    if (!b_down_DetailNameText_Used) {
        // An object without a name loses whatever `ItemName` was set to; one whose row isn't found
        // keeps it.
        ItemName.clear();
    } else if (const auto found = look_up(mMenusIndex, m_Detail_TextIndex)) {
        ItemName = DetailTextKor = Current_Detail_Text = found->text;
    }
}

void Grel_InteractObject::write_label(const Ref<ui::TextMesh>& label) {
    if (!label) return;
    if (const auto found = look_up(mMenusIndex, mTextIndex)) label->text = TextKor = CurrentText = found->text;
}

void Grel_InteractObject::show_labels(bool shown) const {
    // `GO_Text` must be set before this is called, `GO_Text2` only where `Door_2_Text_Used` is on.
    GO_Text->set_active(shown);
    if (Door_2_Text_Used) GO_Text2->set_active(shown);
}

Routine Grel_InteractObject::Text_ALL_Hide_Wait() {
    co_await seconds(kLabelTime);
    GO_Text->hide();
    b_Text_Used_Hide = true;
}

Routine Grel_InteractObject::Text_ALL_Hide2_Wait() {
    // Waiting on the first routine makes both labels go after the same 8.5 seconds, and leaves the
    // flag to be set there.
    co_await Text_ALL_Hide_Wait();
    GO_Text2->hide();
}

}  // namespace nw
