#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "localisation/language.hpp"

/// For what a scene holds once for each language, such as a lettered picture.
namespace nw {

/// Shows the one of seventeen objects that belongs to the stored language, when it starts.
class Simple_Text_LangChange_Gameobject : public Component {
public:
    Ref<Object> English, Korean, Japanese, Chinese, Vietnamese, Portuguese, Thai, Indonesian, Italian;
    Ref<Object> French, Russian, German, Turkish, Spanish, Swedish, Arabic, Dutch;

    static void describe(Schema<Simple_Text_LangChange_Gameobject>& schema);

    void FontChange();
    void Init_FontChange();

private:
    void on_start() override { FontChange(); }
    std::array<Ref<Object>, kLanguageCount> by_code() const;
};

/// The same with three objects, and only when it is called.
class Simple_Text_LangChange_Obj_Update : public Component {
public:
    Ref<Object> Lang_Obj_Kor, Lang_Obj_Eng, Lang_Obj_Jpn;

    static void describe(Schema<Simple_Text_LangChange_Obj_Update>& schema);

    void ChageFont() { show_only(three_way_language()); }
    void Init_Obj() { show_only(std::nullopt); }

private:
    void show_only(std::optional<FontSet> language);
};

/// Only holds its references.
class Lang_CheckData : public Component {
public:
    Ref<Object> Data_Eng, Data_Kor, Data_Jpn;

    static void describe(Schema<Lang_CheckData>& schema);

    void LanguageChange() {}
};

}  // namespace nw
