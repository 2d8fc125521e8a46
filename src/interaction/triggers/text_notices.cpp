/*
 * Runs a line of on-screen text from trigger events: entering and staying start the timers that
 * show the label and end the notice, and leaving can start an end too. The base class owns the
 * timers and the label, while subclasses supply `ChageFont`, which writes the line in the right
 * language. The first ending timer to run out stops the other routines and destroys the object.
 */
#include "interaction/triggers/text_notices.hpp"

#include "engine/physics/collider.hpp"

namespace nw {

void TextNotice::describe(Schema<TextNotice>& schema) {
    describe_fonts(schema);
    schema.add(MEMBERS(b_Exit, b_StartDelay, StartDelayTime, b_AutoDestroy, DelayTime, UItext, FontSize_Eng,
                       FontSize_Jpn, FontSize_Kor, CollsionTarget));
    schema.add(MEMBERS(ChageFont, Wait_Text_StartDelay, Wait_Text_AutoHide, Wait_Text_Hide));
}

// Compares the object's name, not a tag as `TagVolume` does.
bool TextNotice::is_target(const Collider& other) const { return other.object().name() == CollsionTarget; }

void TextNotice::on_trigger_enter(Collider& other) {
    if (is_target(other)) start_timers(true);
}

void TextNotice::on_trigger_stay(Collider& other) {
    if (is_target(other)) start_timers(manner_.rewrites_while_inside);
}

// Writes the line but does not show it, and leaves a running start delay alone. With a 5 s start
// delay and 2.5 s after leaving, a player who enters at 0 s and leaves at 3 s sees the line from 5
// s to 5.5 s.
void TextNotice::on_trigger_exit(Collider& other) {
    if (!b_Exit || !is_target(other)) return;
    ChageFont();
    Wait_Text_Hide();
}

void TextNotice::start_timers(bool rewrite) {
    if (rewrite && (b_StartDelay || b_AutoDestroy)) ChageFont();
    if (b_StartDelay) Wait_Text_StartDelay();
    if (b_AutoDestroy) Wait_Text_AutoHide();
}

// Needs a label: the callers check `UItext` first.
void TextNotice::write(const std::string& line, FontSet set) {
    UItext->text = line;
    apply_font(*UItext, set, choose(set, FontSize_Eng, FontSize_Jpn, FontSize_Kor));
}

void TextNotice::set_label_shown(bool shown) {
    if (UItext) UItext->object().set_active(shown);
}

Routine TextNotice::Text_StartDelay_Wait() {
    co_await seconds(StartDelayTime);
    set_label_shown(true);
}

Routine TextNotice::end_after(float delay) {
    co_await seconds(delay);
    set_label_shown(false);
    stop_all_routines();  // A timer due later in this very frame would show the line again, with nobody left to hide
                          // it.
    object().destroy();
}

void Tavo_D_TriggerTextShow::describe(Schema<Tavo_D_TriggerTextShow>& schema) {
    schema.inherit<TextNotice>();
    describe_row(schema);
    schema.add(MEMBERS(mMenusIndex));
}

void Tavo_D_TriggerTextShow::on_start() {
    mLangsIndex = stored_language_code();
    TextNotice::on_start();
    ChageFont();
}

// If the row is not found, the label and `CurrentText` keep what they had.
void Tavo_D_TriggerTextShow::ChageFont() {
    if (!UItext) return;
    if (const auto found = look_up(mMenusIndex, mTextIndex)) {
        CurrentText = found->text;
        write(CurrentText, found->font_set);
    }
}

void Tavo_D_TriggerTextShow_Update::describe(Schema<Tavo_D_TriggerTextShow_Update>& schema) {
    schema.inherit<TextNotice>();
    schema.add(MEMBERS(desiredText_Kor, desiredText_Eng, desiredText_Jpn));
}

void Tavo_D_TriggerTextShow_Update::ChageFont() {
    const FontSet language = three_way_language();
    if (UItext) write(choose(language, desiredText_Eng, desiredText_Jpn, desiredText_Kor), language);
}

}  // namespace nw
