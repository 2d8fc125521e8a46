#pragma once

#include <string>

#include "engine/core/component.hpp"

/// The volumes that script a level. Empty slots in their lists are skipped.
namespace nw {

class ZelDataManager;

/// Fires each time something with the tag enters, leaves, or both.
class TagVolume : public Component {
public:
    std::string TargetName = "Player";  ///< A tag.
    bool b_Enter = false;
    bool b_Exit = false;

    static void describe(Schema<TagVolume>& schema);

private:
    void on_trigger_enter(Collider& other) final;
    void on_trigger_exit(Collider& other) final;
    virtual void fire() = 0;
};

/// A volume with a list of objects to act on.
class TargetsVolume : public TagVolume {
public:
    List<Ref<Object>> Target;
    bool b_Show = false;
    bool b_This = false;  ///< The volume goes together with what it hides or destroys.

    static void describe(Schema<TargetsVolume>& schema);

    void ShowAll();
    void HideAll();
};

/// With both flags, the targets end hidden.
class TriggerShowHide : public TargetsVolume {
public:
    bool b_Hide = false;

    static void describe(Schema<TriggerShowHide>& schema);

protected:
    void fire() override;
};

/// Sleeps until the player has key E.
class TriggerShowHide_IF_Key : public TriggerShowHide {
    void on_start() override;
    void fire() override;

    Ref<ZelDataManager> Zeld_Ctrl;
};

class TriggerShowHide_Destroy : public TargetsVolume {
public:
    bool b_destroy = false;
    bool b_Show_Destory = false;  ///< Shows `Target2` for a while, and then destroys it.
    float ShowDestroy_Time = 2;
    Ref<Object> Target2;

    static void describe(Schema<TriggerShowHide_Destroy>& schema);

private:
    void fire() override;
    void destroy_targets();
    Routine show_then_destroy();
};

/// Shows or hides up to five objects. Each delay counts from the event, not from the object before.
class TriggerShowHideOrder : public TagVolume {
public:
    int OrderCount = 2;
    float DelayTime_Order1 = 0.5F, DelayTime_Order2 = 0.5F, DelayTime_Order3 = 0.5F;
    float DelayTime_Order4 = 0.5F, DelayTime_Order5 = 0.5F;
    bool b_Show = false;
    bool b_Hide = false;
    Ref<Object> TargetObject01, TargetObject02, TargetObject03, TargetObject04, TargetObject05;

    static void describe(Schema<TriggerShowHideOrder>& schema);

    void ShowTargetObject01() { start(Object01_Delay_Show_Wait()); }
    void ShowTargetObject02() { start(Object02_Delay_Show_Wait()); }
    void ShowTargetObject03() { start(Object03_Delay_Show_Wait()); }
    void ShowTargetObject04() { start(Object04_Delay_Show_Wait()); }
    void ShowTargetObject05() { start(Object05_Delay_Show_Wait()); }
    void HideTargetObject01() { start(Object01_Delay_Hide_Wait()); }
    void HideTargetObject02() { start(Object02_Delay_Hide_Wait()); }
    void HideTargetObject03() { start(Object03_Delay_Hide_Wait()); }
    void HideTargetObject04() { start(Object04_Delay_Hide_Wait()); }
    void HideTargetObject05() { start(Object05_Delay_Hide_Wait()); }

private:
    void fire() override;

    static Routine switch_after(float delay, Ref<Object> target, bool shown);
    Routine Object01_Delay_Show_Wait() { return switch_after(DelayTime_Order1, TargetObject01, true); }
    Routine Object02_Delay_Show_Wait() { return switch_after(DelayTime_Order2, TargetObject02, true); }
    Routine Object03_Delay_Show_Wait() { return switch_after(DelayTime_Order3, TargetObject03, true); }
    Routine Object04_Delay_Show_Wait() { return switch_after(DelayTime_Order4, TargetObject04, true); }
    Routine Object05_Delay_Show_Wait() { return switch_after(DelayTime_Order5, TargetObject05, true); }
    Routine Object01_Delay_Hide_Wait() { return switch_after(DelayTime_Order1, TargetObject01, false); }
    Routine Object02_Delay_Hide_Wait() { return switch_after(DelayTime_Order2, TargetObject02, false); }
    Routine Object03_Delay_Hide_Wait() { return switch_after(DelayTime_Order3, TargetObject03, false); }
    Routine Object04_Delay_Hide_Wait() { return switch_after(DelayTime_Order4, TargetObject04, false); }
    Routine Object05_Delay_Hide_Wait() { return switch_after(DelayTime_Order5, TargetObject05, false); }
};

/// Sends an analytics event, and removes itself: at once, or after sending it a second time.
class TriggerFireBaseEvent : public TagVolume {
public:
    bool b_destroy = false;
    bool b_Wait_Destory = false;
    float WaitDestroy_Time = 1;
    std::string EventName = "FirstGhost";

    static void describe(Schema<TriggerFireBaseEvent>& schema);

private:
    void fire() override;
    void send_and_go();
    Routine send_again_later();
};

/// Frees unused memory, once, at a quiet place in the level.
class TriggerResourceUnloadUnused : public TagVolume {
public:
    bool b_GC = false;

    static void describe(Schema<TriggerResourceUnloadUnused>& schema);

private:
    void fire() override;
};

}  // namespace nw
