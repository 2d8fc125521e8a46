/*
 * Runs a progress value from 0 to 1 or back and hands the eased factor to `OnUpdate`, through
 * which the tweens at the end set a position, a scale or an alpha. Each update first uses up the
 * delay, then moves the progress, and wraps it or finishes. Starting enables the component and
 * finishing disables it, unless `replay` is set: then `resting_` holds it still while it stays
 * enabled.
 */
#include "engine/ui/tween.hpp"

#include "engine/core/schema.hpp"
#include "engine/ui/canvas.hpp"

namespace nw::ui {
namespace {

// Keeps the divisor in `on_update` above zero, so that a duration of 0 ends at the first step that
// has any time in it.
constexpr float kShortestDuration = 1e-4F;

// Halfway, at 0.5, In gives 0.25, Out 0.75 and InOut 0.5.
float eased(float t, Ease ease) {
    switch (ease) {
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        default: return t;
    }
}

}  // namespace

void Tween::describe(Schema<Tween>& schema) {
    schema.add(MEMBERS(duration, delay, style, ease, unscaled_time, replay, on_finished));
    schema.add(MEMBERS(Play, PlayForward, PlayReverse, ResetToBeginning, SetStartToCurrentValue, SetEndToCurrentValue));
}

void Tween::prepare(float new_duration, float new_delay) {
    duration = new_duration;
    delay = new_delay;
    style = TweenStyle::Once;
    // Set before `rewind`, which picks the starting end from the direction.
    forward_ = true;
    rewind();
    set_enabled(true);
}

void Tween::rewind() {
    progress_ = forward_ ? 0 : 1;
    waited_ = 0;
    resting_ = false;
}

// Progress and the delay already waited are kept, so a tween turned round midway runs back from
// there without waiting again.
void Tween::Play(bool forward) {
    set_enabled(true);
    forward_ = forward;
    resting_ = false;
}

void Tween::ResetToBeginning() {
    rewind();
    Sample(progress_, false);
}

void Tween::Sample(float factor, bool isFinished) { OnUpdate(eased(clamp01(factor), ease), isFinished); }

void Tween::on_enable() {
    if (!replay) return;
    forward_ = true;
    rewind();
    // Before `on_start` has run, the first sample is left to it.
    if (sampled_) Sample(progress_, false);
}

void Tween::on_start() {
    sampled_ = true;
    Sample(progress_, false);
}

void Tween::on_update() {
    if (resting_) return;
    float delta = unscaled_time ? unscaled_delta_time() : delta_time();
    // With 0.01 s of delay left and a frame of 0.03 s, the other 0.02 s already move the progress.
    const float wait = std::clamp(delay - waited_, 0.0F, delta);
    waited_ += wait;
    delta -= wait;
    if (waited_ < delay) return;

    progress_ += (forward_ ? delta : -delta) / std::max(duration, kShortestDuration);
    if (style != TweenStyle::Once) {
        // At 1.3 a loop has wrapped to 0.3, while a ping-pong, which wraps at 2, is on its way
        // back at 0.7. Neither style reaches `finish`.
        progress_ = repeat(progress_, style == TweenStyle::Loop ? 1 : 2);
        Sample(ping_pong(progress_, 1), false);
    } else if (forward_ ? progress_ >= 1 : progress_ <= 0) {
        finish();
    } else {
        Sample(progress_, false);
    }
}

/// It stops before it tells anyone, so that a listener can start it again.
void Tween::finish() {
    // The last step usually overshoots; the last sample is to be exactly 0 or 1.
    progress_ = clamp01(progress_);
    resting_ = replay;
    set_enabled(replay);
    Sample(progress_, true);
    on_finished.fire();
}

void TweenPosition::describe(Schema<TweenPosition>& schema) {
    schema.inherit<Tween>();
    schema.add(MEMBERS(from, to, worldSpace));
}

Vec3 TweenPosition::value() const { return worldSpace ? object().position() : object().local_position(); }

void TweenPosition::set_value(Vec3 position) {
    if (worldSpace) {
        object().set_position(position);
    } else {
        object().set_local_position(position);
    }
}

void TweenScale::describe(Schema<TweenScale>& schema) {
    schema.inherit<Tween>();
    schema.add(MEMBERS(from, to));
}

void TweenAlpha::describe(Schema<TweenAlpha>& schema) {
    schema.inherit<Tween>();
    schema.add(MEMBERS(from, to));
}

void TweenAlpha::OnUpdate(float factor, bool /*isFinished*/) {
    const Ref<CanvasGroup> group = sibling<CanvasGroup>();
    (group ? *group : object().add<CanvasGroup>()).alpha = mix(from, to, factor);
}

}  // namespace nw::ui
