/*
 * Follows each finger from its press to its release or cancel and tells the handlers on the
 * touched widget about it. `press` asks the layout for the target and records a `Press`; `move`
 * updates it and may hand it to the scroll view around the target; `release` and `cancel` take it
 * out and send the closing up. Hovering is tracked apart from presses. The layout must be up to
 * date for the targets to be right.
 */
#include "engine/ui/pointer_router.hpp"

#include <algorithm>
#include <utility>

#include "engine/render/graphics.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"

namespace nw::ui {
namespace {

using Handlers = std::vector<Ref<Component>>;

/// How far a finger slides before it means to scroll, in screen heights.
constexpr float kScrollThreshold = 0.015F;

Handlers handlers_on(const Ref<Object>& object) {
    Handlers handlers;
    if (!object) return handlers;
    // Only components that are running now are listed. `tell` relies on everything in such a list
    // being a `PointerHandler`, as its cast to a reference would throw otherwise.
    for (const auto& component : object->components()) {
        if (component->running() && dynamic_cast<PointerHandler*>(component.get()))
            handlers.emplace_back(component.get());
    }
    return handlers;
}

template <class Parameter, class Value>
void tell(const Handlers& handlers, void (PointerHandler::*event)(Parameter), const Value& value) {
    // Each reference is tested just before its call, since an earlier handler may have destroyed a
    // later one.
    for (const Ref<Component>& component : handlers) {
        if (component)
            component->guarded("pointer event", [&] { (dynamic_cast<PointerHandler&>(*component).*event)(value); });
    }
}

Handlers still_running(Handlers handlers) {
    std::erase_if(handlers, [](const Ref<Component>& handler) { return !handler || !handler->running(); });
    return handlers;
}

bool means_to_scroll(const ScrollView& view, const Pointer& pointer) {
    // Both axes are divided by the height, so the threshold is the same distance either way: more
    // than 15 pixels on a screen 1000 high. It is measured from where the finger came down, so
    // slow slides add up.
    const Vec2 slide = glm::abs(pointer.position - pointer.press_position) / screen_size().y;
    return (view.horizontal && slide.x > kScrollThreshold) || (view.vertical && slide.y > kScrollThreshold);
}

}  // namespace

void PointerRouter::begin_frame() {
    touched_ = {};
    // The loop runs over a copy because `cancel` erases from `presses_`.
    for (const Press& press : std::vector(presses_)) {
        if (press.target && press.target->shown()) {
            touched_ = press.target;
        } else {
            cancel(press.pointer.finger);
        }
    }
}

void PointerRouter::press(int finger, Vec2 position) {
    // A finger that is already down is ended first, which keeps at most one `Press` for a finger
    // and gives its earlier down an up.
    cancel(finger);
    // This also clears `selected` when the touch meets nothing.
    const Ref<Object> target = selected = layout_.object_at(position);
    if (!target) return;
    touched_ = target;
    const Ref<ScrollView> view = target->get_in_parents<ScrollView>();
    // When the target is the view's own object, the view is already among the handlers, so there
    // is nothing to hand over.
    const bool inside_view = view && view->running() && &view->object() != target.get();
    const Press& press = presses_.emplace_back(Press{Pointer{finger, position, Vec2(0), position}, target,
                                                     handlers_on(target), inside_view ? view : Ref<ScrollView>()});
    tell(press.handlers, &PointerHandler::on_pointer_down, press.pointer);
}

void PointerRouter::move(int finger, Vec2 position) {
    Press* press = find(finger);
    if (!press || position == press->pointer.position) return;
    press->pointer.delta = position - press->pointer.position;
    press->pointer.position = position;
    // The handover comes before the drag is told, so the view also gets the movement that crossed
    // the threshold.
    if (press->scroll_view && means_to_scroll(*press->scroll_view, press->pointer)) hand_over_to_scroll_view(*press);
    tell(still_running(press->handlers), &PointerHandler::on_pointer_drag, press->pointer);
}

void PointerRouter::hand_over_to_scroll_view(Press& press) {
    // Emptying `scroll_view` makes the handover happen once in a press.
    const Ref<ScrollView> view = std::exchange(press.scroll_view, {});
    press.target = &view->object();
    // The old handlers hear an up without a click, then the view hears a down. From here on it is
    // the only handler of this finger.
    tell(std::exchange(press.handlers, {view}), &PointerHandler::on_pointer_up, press.pointer);
    tell(press.handlers, &PointerHandler::on_pointer_down, press.pointer);
}

void PointerRouter::release(int finger, Vec2 position) {
    // The last stretch of the way is told as a drag before the touch ends.
    move(finger, position);
    // The press is taken out before any handler runs, so a handler that cancels this finger finds
    // nothing and no second up is sent.
    const std::optional<Press> press = take(finger);
    if (!press) return;
    // Settled before the up is told, since a handler may hide or move the widget in answer to it.
    // The up goes to handlers that have stopped running too, the click does not.
    const bool on_target = press->target && layout_.object_at(position) == press->target;
    tell(press->handlers, &PointerHandler::on_pointer_up, press->pointer);
    if (on_target) tell(still_running(press->handlers), &PointerHandler::on_pointer_click, press->pointer);
}

void PointerRouter::cancel(int finger) {
    if (const std::optional<Press> press = take(finger))
        tell(press->handlers, &PointerHandler::on_pointer_up, press->pointer);
}

void PointerRouter::cancel_all() {
    while (!presses_.empty()) cancel(presses_.back().pointer.finger);
}

void PointerRouter::hover(std::optional<Vec2> mouse) {
    const Ref<Object> now = mouse ? layout_.object_at(*mouse) : Ref<Object>();
    if (now == hovered_) return;
    hovered_ = now;
    // The old handlers hear that the pointer left before the new ones hear that it came.
    tell(std::exchange(hover_handlers_, handlers_on(now)), &PointerHandler::on_pointer_hover, false);
    tell(hover_handlers_, &PointerHandler::on_pointer_hover, true);
}

PointerRouter::Press* PointerRouter::find(int finger) {
    const auto press = std::ranges::find(presses_, finger, [](const Press& known) { return known.pointer.finger; });
    return press == presses_.end() ? nullptr : &*press;
}

std::optional<PointerRouter::Press> PointerRouter::take(int finger) {
    Press* found = find(finger);
    if (!found) return {};
    Press press = std::move(*found);
    presses_.erase(presses_.begin() + (found - presses_.data()));
    return press;
}

}  // namespace nw::ui
