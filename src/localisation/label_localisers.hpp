#pragma once

#include "engine/ui/label.hpp"
#include "localisation/localised_text.hpp"

namespace nw {

/// Puts a row of the tables on a label, and leaves its font alone.
class LabelLocaliser : public Component, public TableRow {
public:
    int mMenuIndex = 0;

    static void describe(Schema<LabelLocaliser>& schema);

    virtual void Lang_Text_Chage() = 0;

protected:
    /// `CurrentText` stays as it is when no table is chosen or the code is 99.
    void refresh_current_text();
};

/// Localises once, when it starts, the label that `Lang_Obj_Kor` carries.
class StartingLabelLocaliser : public LabelLocaliser {
public:
    Ref<Object> Lang_Obj_Kor;
    bool b_NGUI_Text = true;
    Ref<ui::Label> uL_NGUI_Text;

    static void describe(Schema<StartingLabelLocaliser>& schema);

    void Init_Obj() { Lang_Obj_Kor->hide(); }
    void ChageFont() {}

    /// Unless the scene says otherwise, the label is on this component's own object.
    void on_assemble() override { Lang_Obj_Kor = &object(); }
};

class Simple_Text_LangChange_Obj : public StartingLabelLocaliser {
public:
    bool b_TextObjectSelect = false;  ///< Takes the label from its object each time, rather than once.
    Ref<ui::Label> UGUI_Text;         ///< Where the label is kept without `b_NGUI_Text`.

    static void describe(Schema<Simple_Text_LangChange_Obj>& schema);

    void Lang_Text_Chage() override;

private:
    void on_start() override;
    Ref<ui::Label>& kept_label() { return b_NGUI_Text ? uL_NGUI_Text : UGUI_Text; }
};

/// Without `b_NGUI_Text` it only shows the label that the scene gives it.
class Simple_Text_LangChange_Obj_First : public StartingLabelLocaliser {
public:
    void Lang_Text_Chage() override;

private:
    void on_start() override;
};

/// Shows and localises its label whenever an object with the tag enters or leaves its volume.
class NOTFCTN_NGUI : public LabelLocaliser {
public:
    std::string TargetTag = "TargetTag Name";
    Ref<ui::Label> UI_text_Kor;

    static void describe(Schema<NOTFCTN_NGUI>& schema);

    void Lang_Text_Chage() override;

private:
    void on_start() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override { on_trigger_enter(other); }
};

}  // namespace nw
