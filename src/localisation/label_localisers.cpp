/*
 * Puts looked-up table text on labels. Each component copies the stored language code into
 * mLangsIndex when it starts; refresh_current_text then fetches the row into CurrentText, and the
 * component's own Lang_Text_Chage decides whether the label takes it. Two of them do so at the
 * start, the third when a tagged object crosses its trigger.
 */
#include "localisation/label_localisers.hpp"

#include "engine/physics/collider.hpp"

namespace nw {

void LabelLocaliser::describe(Schema<LabelLocaliser>& schema) {
    describe_row(schema);
    schema.add(MEMBERS(mMenuIndex, Lang_Text_Chage));
}

void LabelLocaliser::refresh_current_text() {
    // With FieldOnly, a 99 counts only in mLangsIndex, so that field must hold the stored code
    // before this is called.
    const auto found = look_up(mMenuIndex, mTextIndex, TestOrder::EnglishFirst, NoUseTest::FieldOnly);
    if (found) CurrentText = found->text;
}

void StartingLabelLocaliser::describe(Schema<StartingLabelLocaliser>& schema) {
    schema.inherit<LabelLocaliser>();
    schema.add(MEMBERS(Lang_Obj_Kor, b_NGUI_Text, uL_NGUI_Text, Init_Obj, ChageFont));
}

void Simple_Text_LangChange_Obj::describe(Schema<Simple_Text_LangChange_Obj>& schema) {
    schema.inherit<StartingLabelLocaliser>();
    schema.add(MEMBERS(b_TextObjectSelect, UGUI_Text));
}

void Simple_Text_LangChange_Obj::on_start() {
    mLangsIndex = stored_language_code();
    // Must precede Lang_Text_Chage, which reads the kept label unless b_TextObjectSelect is set.
    if (!b_TextObjectSelect) kept_label() = Lang_Obj_Kor->get<ui::Label>();
    Lang_Obj_Kor->show();
    Lang_Text_Chage();
}

void Simple_Text_LangChange_Obj::Lang_Text_Chage() {
    refresh_current_text();
    // At 99 the object is shown all the same, but with the text the scene gave it.
    if (mLangsIndex == kNoUseCode) return;
    const Ref<ui::Label> label = b_TextObjectSelect ? Lang_Obj_Kor->get<ui::Label>() : kept_label();
    label->text = CurrentText;
}

void Simple_Text_LangChange_Obj_First::on_start() {
    // This tests the scene's value, so it has to run before the stored code replaces it. When
    // uL_NGUI_Text sits on another object, Lang_Obj_Kor stays hidden afterwards.
    if (mLangsIndex == kNoUseCode) Init_Obj();
    mLangsIndex = stored_language_code();
    if (b_NGUI_Text) uL_NGUI_Text = Lang_Obj_Kor->get<ui::Label>();
    uL_NGUI_Text->object().show();
    Lang_Text_Chage();
}

void Simple_Text_LangChange_Obj_First::Lang_Text_Chage() {
    refresh_current_text();
    if (b_NGUI_Text && mLangsIndex != kNoUseCode) uL_NGUI_Text->text = CurrentText;
}

void NOTFCTN_NGUI::describe(Schema<NOTFCTN_NGUI>& schema) {
    schema.inherit<LabelLocaliser>();
    schema.add(MEMBERS(TargetTag, UI_text_Kor));
}

void NOTFCTN_NGUI::on_start() {
    mLangsIndex = stored_language_code();
    // At 99 the label only starts hidden: a tagged object still brings it up, with CurrentText as
    // it was.
    if (mLangsIndex == kNoUseCode) UI_text_Kor->object().hide();
}

void NOTFCTN_NGUI::on_trigger_enter(Collider& other) {
    if (other.has_tag(TargetTag)) Lang_Text_Chage();
}

void NOTFCTN_NGUI::Lang_Text_Chage() {
    UI_text_Kor->object().show();
    refresh_current_text();
    UI_text_Kor->text = CurrentText;
}

}  // namespace nw
