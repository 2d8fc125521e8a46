#pragma once

#include "engine/ui/label.hpp"
#include "localisation/localised_text.hpp"

namespace nw {

/// A volume that shows a line on the screen for a while, and then destroys its own object. Every entry, and every
/// physics step inside, starts timers of its own; the earliest decide.
class TextNotice : public Component, public FontSlots {
public:
    bool b_Exit = false;        ///< Leaving starts the notice's end.
    bool b_StartDelay = false;  ///< Without it the line never shows.
    float StartDelayTime = 5;
    bool b_AutoDestroy = false;
    float DelayTime = 10;
    Ref<ui::Label> UItext;
    int FontSize_Eng = 60, FontSize_Jpn = 60, FontSize_Kor = 60;
    std::string CollsionTarget = "Player";

    static void describe(Schema<TextNotice>& schema);

    virtual void ChageFont() = 0;
    void Wait_Text_StartDelay() { start(Text_StartDelay_Wait()); }
    void Wait_Text_AutoHide() { start(Text_AutoHide_Wait()); }
    void Wait_Text_Hide() { start(Text_Hide_Wait()); }

protected:
    struct Manner {
        float time_after_leaving;
        bool rewrites_while_inside;
    };

    explicit TextNotice(Manner manner) : manner_(manner) {}

    void on_start() override { set_label_shown(false); }
    void write(const std::string& line, FontSet set);

private:
    void on_trigger_enter(Collider& other) override;
    void on_trigger_stay(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    bool is_target(const Collider& other) const;
    void start_timers(bool rewrite);
    void set_label_shown(bool shown);
    Routine Text_StartDelay_Wait();
    Routine Text_AutoHide_Wait() { return end_after(DelayTime); }
    Routine Text_Hide_Wait() { return end_after(manner_.time_after_leaving); }
    Routine end_after(float delay);

    Manner manner_;
};

/// Takes its line from the text tables.
class Tavo_D_TriggerTextShow : public TextNotice, public TableRow {
public:
    int mMenusIndex = 1;

    Tavo_D_TriggerTextShow() : TextNotice({.time_after_leaving = 4.5F, .rewrites_while_inside = false}) {}
    static void describe(Schema<Tavo_D_TriggerTextShow>& schema);

    void ChageFont() override;

private:
    void on_start() override;
};

/// Has its line in three languages.
class Tavo_D_TriggerTextShow_Update : public TextNotice {
public:
    std::string desiredText_Kor, desiredText_Eng, desiredText_Jpn;

    Tavo_D_TriggerTextShow_Update() : TextNotice({.time_after_leaving = 2.5F, .rewrites_while_inside = true}) {}
    static void describe(Schema<Tavo_D_TriggerTextShow_Update>& schema);

    void ChageFont() override;
};

}  // namespace nw
