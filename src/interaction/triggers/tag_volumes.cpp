/*
 * Turns trigger events into level actions. The base volume filters enter and leave events by tag
 * and then calls the virtual `fire`, so a subclass decides what happens but not when. Some
 * subclasses act at once on a list of objects, others start routines that wait first. Flags are
 * read when the volume fires, so a change made during play counts from the next event.
 */
#include "interaction/triggers/tag_volumes.hpp"

#include <array>

#include "engine/core/schema.hpp"
#include "engine/physics/collider.hpp"
#include "ingame/visibility.hpp"
#include "ingame/zel_data_manager.hpp"
#include "services/fb_auth.hpp"

namespace nw {

void TagVolume::describe(Schema<TagVolume>& schema) { schema.add(MEMBERS(TargetName, b_Enter, b_Exit)); }

// With `b_Enter` and `b_Exit` both set, one pass through the volume fires twice, and `fire` is not
// told which event it was.
void TagVolume::on_trigger_enter(Collider& other) {
    if (b_Enter && other.has_tag(TargetName)) fire();
}

void TagVolume::on_trigger_exit(Collider& other) {
    if (b_Exit && other.has_tag(TargetName)) fire();
}

void TargetsVolume::describe(Schema<TargetsVolume>& schema) {
    schema.inherit<TagVolume>();
    schema.add(MEMBERS(Target, b_Show, b_This, ShowAll, HideAll));
}

void TargetsVolume::ShowAll() { set_optional_active(Target, true); }

void TargetsVolume::HideAll() {
    set_optional_active(Target, false);
    // The volume hides itself last, and only if it had a list to act on: with an empty `Target` it
    // stays, whatever `b_This` says.
    if (b_This && !Target.empty()) object().hide();
}

void TriggerShowHide::describe(Schema<TriggerShowHide>& schema) {
    schema.inherit<TargetsVolume>();
    schema.add(MEMBERS(b_Hide));
}

// The order decides the outcome when both flags are set: swapped, the targets would end shown.
void TriggerShowHide::fire() {
    if (b_Show) ShowAll();
    if (b_Hide) HideAll();
}

void TriggerShowHide_IF_Key::on_start() { Zeld_Ctrl = ZelDataManager::find(); }

// The key is read at each event and not remembered, so an event without it is lost: the player
// must enter or leave again after getting the key.
void TriggerShowHide_IF_Key::fire() {
    if (Zeld_Ctrl->Key_E) TriggerShowHide::fire();
}

void TriggerShowHide_Destroy::describe(Schema<TriggerShowHide_Destroy>& schema) {
    schema.inherit<TargetsVolume>();
    schema.add(MEMBERS(b_destroy, b_Show_Destory, ShowDestroy_Time, Target2));
}

void TriggerShowHide_Destroy::fire() {
    if (b_Show) ShowAll();
    if (b_destroy) destroy_targets();
    if (b_Show_Destory) start(show_then_destroy());
}

void TriggerShowHide_Destroy::destroy_targets() {
    for (Ref<Object>& target : Target) {
        // The slot is emptied before its object is destroyed, so a later firing skips it.
        if (target) std::exchange(target, {})->destroy();
    }
    if (b_This) destroy();
}

// Each firing starts a routine of its own, so `Target2` is checked again after the wait. With the
// default 2 seconds and `b_This` off, firings at 0 and 1 s both show it; the first routine
// destroys it and empties the slot at 2 s, and the second finds nothing at 3 s.
Routine TriggerShowHide_Destroy::show_then_destroy() {
    if (Target2) Target2->show();
    co_await seconds(ShowDestroy_Time);
    if (Target2) std::exchange(Target2, {})->destroy();
    if (b_This) destroy();
}

void TriggerShowHideOrder::describe(Schema<TriggerShowHideOrder>& schema) {
    schema.inherit<TagVolume>();
    schema.add(MEMBERS(OrderCount, DelayTime_Order1, DelayTime_Order2, DelayTime_Order3, DelayTime_Order4,
                       DelayTime_Order5, b_Show, b_Hide, TargetObject01, TargetObject02, TargetObject03, TargetObject04,
                       TargetObject05));
    schema.add(MEMBERS(ShowTargetObject01, ShowTargetObject02, ShowTargetObject03, ShowTargetObject04,
                       ShowTargetObject05, HideTargetObject01, HideTargetObject02, HideTargetObject03,
                       HideTargetObject04, HideTargetObject05));
}

void TriggerShowHideOrder::fire() {
    using Self = TriggerShowHideOrder;
    // Index k stands for the object numbered k + 1, so both tables must keep the order of the
    // numbers.
    constexpr std::array kShows{&Self::ShowTargetObject01, &Self::ShowTargetObject02, &Self::ShowTargetObject03,
                                &Self::ShowTargetObject04, &Self::ShowTargetObject05};
    constexpr std::array kHides{&Self::HideTargetObject01, &Self::HideTargetObject02, &Self::HideTargetObject03,
                                &Self::HideTargetObject04, &Self::HideTargetObject05};
    // A count above five does nothing at all; it is not cut down to five. Zero or less passes
    // here, but runs neither loop.
    if (OrderCount > std::ssize(kShows)) return;
    for (int k = 0; b_Show && k < OrderCount; ++k) (this->*kShows.at(k))();
    for (int k = 0; b_Hide && k < OrderCount; ++k) (this->*kHides.at(k))();
}

// Static, with its arguments by value: the coroutine keeps its own copies, so changing a delay or
// target field during the wait does not alter a switch already under way.
Routine TriggerShowHideOrder::switch_after(float delay, Ref<Object> target, bool shown) {
    co_await seconds(delay);
    if (target) target->set_active(shown);
}

void TriggerFireBaseEvent::describe(Schema<TriggerFireBaseEvent>& schema) {
    schema.inherit<TagVolume>();
    schema.add(MEMBERS(b_destroy, b_Wait_Destory, WaitDestroy_Time, EventName));
}

// With only `b_Wait_Destory` set, and the default wait of 1 second, the event goes out at 0 s and
// again at 1 s, after which the volume is destroyed. With neither flag, nothing is sent.
void TriggerFireBaseEvent::fire() {
    if (b_destroy) send_and_go();
    if (!b_Wait_Destory) return;
    FBAuth::OnClickLogEvent_StringStart(EventName);
    start(send_again_later());
}

void TriggerFireBaseEvent::send_and_go() {
    FBAuth::OnClickLogEvent_StringStart(EventName);
    destroy();
}

Routine TriggerFireBaseEvent::send_again_later() {
    co_await seconds(WaitDestroy_Time);
    send_and_go();
}

void TriggerResourceUnloadUnused::describe(Schema<TriggerResourceUnloadUnused>& schema) {
    schema.inherit<TagVolume>();
    schema.add(MEMBERS(b_GC));
}

void TriggerResourceUnloadUnused::fire() {
    // Reading the flag also clears it, so later events do nothing unless `b_GC` is set again.
    if (std::exchange(b_GC, false)) resources().release_unused();
}

}  // namespace nw
