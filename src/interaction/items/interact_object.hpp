#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "localisation/localised_text.hpp"

namespace nw {

namespace ui {
class Label;
class TextMesh;
}  // namespace ui

/// On everything that the ray can rest on: its name, the labels that float beside it, and its model for examining.
/// The fields ending in `Kor` take the text of whatever language the game speaks.
class Grel_InteractObject : public Component, public TableRow, public FontSlots {
public:
    int mMenusIndex = 1;

    std::string ItemName;                     ///< Shown once it has been examined.
    bool b_down_DetailNameText_Used = false;  ///< It has a name, in row `m_Detail_TextIndex`.
    int m_Detail_TextIndex = 1;
    std::string Current_Detail_Text, DetailTextKor;
    Ref<ui::Label> ItemNameDetailtext;  ///< Optional: only gets a font.
    int ItemNameFontSize_Eng = 50, ItemNameFontSize_Jpn = 50, ItemNameFontSize_Kor = 50;

    bool Examined = false;
    Ref<Object> ExaminableObject;  ///< Optional.

    bool b_AddText_Used = false;    ///< It has a label in the world, from row `mTextIndex`...
    bool Door_2_Text_Used = false;  ///< ...and a second one, for a door's other side.
    bool b_Text_Used_Hide = false;  ///< They have had their time.
    Ref<Object> GO_Text, GO_Text2;
    Ref<ui::TextMesh> TextGO, TextGO2;
    std::string TextKor;
    int FontSize_Eng = 50, FontSize_Jpn = 50, FontSize_Kor = 50;

    // Spare.
    bool Interactable = false, b_ObjectRotate = true;
    std::string TextEng, TextJpn, DetailTextEng, DetailTextJpn;
    int m_Final_TextIndex = 1;
    std::string FinalString, Current_Final_Text;

    static void describe(Schema<Grel_InteractObject>& schema);

    void show_labels(bool shown) const;
    /// After a while these hide the first label, or both, for good.
    void Wait_Text_ALL_Hide() { start(Text_ALL_Hide_Wait()); }
    void Wait_Text_ALL_Hide2() { start(Text_ALL_Hide2_Wait()); }

    void ChageFont();
    void Lang_ChageFont();

private:
    void on_start() override;
    void write_label(const Ref<ui::TextMesh>& label);
    Routine Text_ALL_Hide_Wait();
    Routine Text_ALL_Hide2_Wait();
};

}  // namespace nw
