/*
 * Moves its object within the window that `frame_of` gives, and clips it to that window. Drags,
 * the wheel and flings meet in `scroll_by`, which limits each move so that the content stays in
 * place. A drag moves the content at once and adds to `dragged_`; `on_update` turns that into a
 * speed, which carries the content on after the finger is up.
 */
#include "engine/ui/scroll_view.hpp"

#include <utility>

#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/widget.hpp"

namespace nw::ui {
namespace {

constexpr float kFlingDecay = 4;  // Per second.
constexpr float kSpeedSmoothing = 0.5F;
constexpr float kWheelStep = 60;
constexpr float kRestingSpeed = 4;  // Units a second.

/// The nearest offset to `wanted` that leaves no gap at either end. Content that fits may not leave the window.
float held_to(float wanted, float to_low_end, float to_high_end) {
    // Content of 300 in a window of 100, standing at its low end, has the limits 0 and -200, so a
    // wish of 50 gives 0. Content of 60 has 0 and 40: it fits, the wish is dropped, and the clamp
    // moves it only if it stands outside.
    const bool fits = to_low_end < to_high_end;
    return std::clamp(fits ? 0 : wanted, std::min(to_low_end, to_high_end), std::max(to_low_end, to_high_end));
}

}  // namespace

void ScrollView::describe(Schema<ScrollView>& schema) { schema.add(MEMBERS(horizontal, vertical, margin)); }

Rect ScrollView::bounds() {
    if (std::exchange(bounds_stale_, false)) bounds_ = measure_content();
    return bounds_;
}

Rect ScrollView::measure_content() { return widget_bounds(object(), object()).value_or(Rect()); }

void ScrollView::scroll_by(Vec2 offset) {
    Object& content = object();
    const Rect own = grown(bounds(), Vec2(margin));
    // The margin is added in the content's own space, then the whole is taken to the parent's
    // space, where the window is measured too.
    const Rect extent =
        transformed(compose(content.local_position(), content.local_rotation(), content.local_scale()), own);
    const Rect window = frame_of(content);
    const Vec2 to_low = window.min() - extent.min();
    const Vec2 to_high = window.max() - extent.max();
    const Vec3 move{horizontal ? held_to(offset.x, to_low.x, to_high.x) : 0,
                    vertical ? held_to(offset.y, to_low.y, to_high.y) : 0, 0};
    content.set_local_position(content.local_position() + move);
}

void ScrollView::on_pointer_down(const Pointer& /*pointer*/) {
    held_ = true;
    velocity_ = Vec2(0);
    invalidate_bounds();
}

void ScrollView::on_pointer_drag(const Pointer& pointer) {
    // Measured in the parent, because the content moves under the finger and its own coordinates
    // would move along. The object must have a parent.
    const Object& window = *object().parent();
    const auto now = to_local(window, pointer.position);
    const auto before = to_local(window, pointer.position - pointer.delta);
    if (!now || !before) return;
    // The finger's full movement is counted, even where `scroll_by` holds the content back.
    dragged_ += *now - *before;
    scroll_by(*now - *before);
}

void ScrollView::on_pointer_up(const Pointer& /*pointer*/) { held_ = false; }

void ScrollView::follow_wheel() {
    if (input().mouse_wheel() == 0) return;
    const Ref<Object> pointed_at = object_under_pointer();
    if (!pointed_at || !pointed_at->is_within(object())) return;
    velocity_ = Vec2(0);
    invalidate_bounds();
    // The wheel goes to the vertical axis when both are on. One step up moves the content 60 units
    // down.
    scroll_by((vertical ? Vec2(0, -1) : Vec2(1, 0)) * input().mouse_wheel() * kWheelStep);
}

void ScrollView::on_update() {
    follow_wheel();
    const float delta = unscaled_delta_time();
    const Vec2 dragged = std::exchange(dragged_, Vec2(0));
    if (delta <= 0) return;
    if (held_) {
        // Goes halfway to the newest speed: 10 units in 0.02 seconds is 500, so from rest it
        // becomes 250, then 375. A finger that stops before lifting halves it every frame, and
        // little is left to fling.
        velocity_ = mix(velocity_, dragged / delta, kSpeedSmoothing);
    } else if (glm::length(velocity_) > kRestingSpeed) {
        scroll_by(velocity_ * delta);
        // The exponential makes the speed fade equally at any frame rate.
        velocity_ *= std::exp(-kFlingDecay * delta);
    }
}

void ScrollView::arrange(Setting& setting) {
    setting.clip_to(transformed(object().parent()->to_world(), frame_of(object())));
}

}  // namespace nw::ui
