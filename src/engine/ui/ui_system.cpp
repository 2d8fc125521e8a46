/*
 * Passes each frame's pointer and touches to the router, and answers the free functions below from
 * the one `UiSystem`. The router is built on the same layout that `prepare_drawing` and `lay_out`
 * update.
 */
#include "engine/ui/ui_system.hpp"

#include "engine/input/input.hpp"

namespace nw::ui {

void UiSystem::dispatch_events() {
    router_.begin_frame();
    // A captured pointer points at nothing on the screen, so the router is told that there is no
    // position to hover at.
    router_.hover(input().pointer_captured() ? std::nullopt : std::optional(input().mouse_position()));
    for (const Touch& touch : input().touches()) {
        switch (touch.phase) {
            case TouchPhase::Began: router_.press(touch.finger, touch.position); break;
            case TouchPhase::Ended: router_.release(touch.finger, touch.position); break;
            default: router_.move(touch.finger, touch.position);
        }
    }
}

void UiSystem::on_app_pause(bool paused) {
    // The end of a touch may not be reported across a pause, which would leave its press held.
    if (paused) router_.cancel_all();
}

Ref<Object> object_under_pointer() { return system_of<UiSystem>().router().under_pointer(); }

bool pointer_over_ui() { return static_cast<bool>(object_under_pointer()); }

Ref<Object> selected_object() { return system_of<UiSystem>().router().selected; }

void select(const Ref<Object>& object) { system_of<UiSystem>().router().selected = object; }

Ref<Object> object_at(Vec2 screen_point) { return system_of<UiSystem>().layout().object_at(screen_point); }

void lay_out() { system_of<UiSystem>().layout().update(); }

std::vector<Ref<Object>> drawn_over(const Widget& widget) { return system_of<UiSystem>().layout().drawn_over(widget); }

}  // namespace nw::ui
