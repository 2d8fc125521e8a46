/*
 * Switches scene objects on and off to suit the stored language. One component picks among
 * seventeen objects by code, another among three by font set, and both make sure that the
 * remaining ones are hidden.
 */
#include "localisation/object_switches.hpp"

#include "engine/core/schema.hpp"

namespace nw {

void Simple_Text_LangChange_Gameobject::describe(Schema<Simple_Text_LangChange_Gameobject>& schema) {
    schema.add(MEMBERS(English, Korean, Japanese, Chinese, Vietnamese, Portuguese, Thai, Indonesian, Italian, French,
                       Russian, German, Turkish, Spanish, Swedish, Arabic, Dutch));
    schema.add(MEMBERS(FontChange, Init_FontChange));
}

std::array<Ref<Object>, kLanguageCount> Simple_Text_LangChange_Gameobject::by_code() const {
    // The position of each object is its language code, so this must keep the order of the
    // Language enum; a swap would show the wrong object without any error.
    return {English, Korean,  Japanese, Chinese, Vietnamese, Portuguese, Thai,   Indonesian, Italian,
            French,  Russian, German,   Turkish, Spanish,    Swedish,    Arabic, Dutch};
}

void Simple_Text_LangChange_Gameobject::Init_FontChange() {
    for (const Ref<Object>& variant : by_code()) variant->hide();
}

void Simple_Text_LangChange_Gameobject::FontChange() {
    // Hiding everything first means that a repeated call after a language change leaves just one
    // object visible.
    Init_FontChange();
    // A code outside 0 to 16, such as 99, shows the English object; unlike the text components,
    // this one has no code that leaves the scene alone.
    const int code = stored_language_code();
    (code >= 0 && code < kLanguageCount ? by_code().at(code) : English)->show();
}

void Simple_Text_LangChange_Obj_Update::describe(Schema<Simple_Text_LangChange_Obj_Update>& schema) {
    schema.add(MEMBERS(Lang_Obj_Kor, Lang_Obj_Eng, Lang_Obj_Jpn, ChageFont, Init_Obj));
}

void Simple_Text_LangChange_Obj_Update::show_only(std::optional<FontSet> language) {
    // An empty optional equals no font set, so std::nullopt hides all three; otherwise exactly one
    // is active.
    Lang_Obj_Kor->set_active(language == FontSet::Korean);
    Lang_Obj_Eng->set_active(language == FontSet::English);
    Lang_Obj_Jpn->set_active(language == FontSet::Japanese);
}

void Lang_CheckData::describe(Schema<Lang_CheckData>& schema) {
    schema.add(MEMBERS(Data_Eng, Data_Kor, Data_Jpn, LanguageChange));
}

}  // namespace nw
