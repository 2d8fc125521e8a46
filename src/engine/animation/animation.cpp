/*
 * Plays the clips of one set as weighted states in layers. `play` and `cross_fade` come down to
 * `blend`, which marks a state as playing, sets its fade and wakes the component. From then on
 * `advance` moves the playing states in each frame, adds them to the rig layer by layer, applies
 * the pose and runs the events that fell due. States that are over are stopped there, and once
 * none plays it returns false and its turns end.
 */
#include "engine/animation/animation.hpp"

#include <algorithm>

#include "engine/animation/playhead.hpp"
#include "engine/animation/rig.hpp"
#include "engine/core/schema.hpp"

namespace nw {

void ClipState::fade_to(float weight, float seconds) {
    if (seconds <= 0) {
        weight_ = weight;
    } else if (weight != target_weight_) {
        // From 0 to 1 in 0.5 s is a rate of 2 per second. A repeated call with the same target
        // keeps the rate; worked out anew from the shrinking distance in every frame, the fade
        // would get ever slower.
        fade_rate_ = std::abs(weight - weight_) / seconds;
    }
    target_weight_ = weight;
    if (weight_ == 0 && target_weight_ == 0 && playing_) stop();
}

void ClipState::stop() {
    playing_ = false;
    time = weight_ = target_weight_ = 0;
}

void ClipState::advance(float delta, DueEvents& events) {
    // Played backwards from 0, a clip of 2 s starts at 2; otherwise a `Wrap::Once` clip would be
    // over at its first step.
    if (fresh_ && speed < 0 && time == 0 && wrap != Wrap::Loop) time = length();
    const float before = std::exchange(time, time + speed * delta);
    weight_ = move_towards(weight_, target_weight_, fade_rate_ * delta);
    // `fresh_` outlasts steps that do not move the time, so the first real step is still reported
    // as the first.
    if (time != before) events.collect(*clip_, wrap, {before, time, std::exchange(fresh_, false)});
}

bool ClipState::is_over() const {
    const bool ran_out = wrap == Wrap::Once && (speed < 0 ? time <= 0 : time >= length());
    return ran_out || (weight_ == 0 && target_weight_ == 0);
}

void Animation::describe(Schema<Animation>& schema) {
    schema.inherit<Animated>();
    schema.add(MEMBERS(clips, default_clip, autoplay));
    schema.add_as("play", &Animation::play_named);
    schema.add_as("stop", static_cast<void (Animation::*)()>(&Animation::stop));
}

void Animation::on_enable() {
    // Clips started while the component was disabled are already marked as playing. They go on,
    // and autoplay does not replace them.
    if (is_playing()) {
        wake();
    } else if (autoplay) {
        play();
    }
}

ClipState& Animation::state(std::string_view name) {
    // The states point into their clip set, so a new set discards them along with their speeds,
    // layers and weights. A reference kept from an earlier call is then no longer valid.
    if (stated_clips_ != clips) {
        stated_clips_ = clips;
        states_.clear();
        for (const Clip& clip : clips->clips) states_.emplace_back(clip);
    }
    if (name.empty()) name = default_clip;
    for (ClipState& each : states_) {
        if (name.empty() || each.clip_->name == name) return each;
    }
    throw Fault(object().path() + " has no clip \"" + std::string(name) + "\"");
}

void Animation::play(std::string_view name, Stop others) { cross_fade(name, 0, others); }

void Animation::cross_fade(std::string_view name, float seconds, Stop others) {
    ClipState& chosen = state(name);
    for (ClipState& other : states_) {
        const bool gives_way = others == Stop::All || other.layer == chosen.layer;
        if (&other != &chosen && gives_way) other.fade_to(0, seconds);
    }
    blend(name, 1, seconds);
}

void Animation::blend(std::string_view name, float weight, float seconds) {
    ClipState& chosen = state(name);
    if (!std::exchange(chosen.playing_, true)) chosen.fresh_ = true;
    chosen.fade_to(weight, seconds);
    wake();
}

void Animation::stop() {
    for (ClipState& each : states_) each.stop();
}

bool Animation::is_playing() const { return std::ranges::any_of(states_, &ClipState::playing_); }

bool Animation::is_playing(std::string_view name) const {
    return std::ranges::any_of(states_,
                               [&](const ClipState& each) { return each.playing_ && each.clip_->name == name; });
}

bool Animation::advance(float delta) {
    std::vector<ClipState*> playing;
    DueEvents events;
    for (ClipState& each : states_) {
        if (!each.playing_) continue;
        each.advance(delta, events);
        // Keeps the list sorted from the lowest layer up, with states of equal layer in the order
        // of the set.
        playing.insert(std::ranges::upper_bound(playing, each.layer, {}, &ClipState::layer), &each);
    }
    if (playing.empty()) return false;

    // Uses the set that the states point into, as `clips` may have been replaced since.
    Rig& pose = rig(stated_clips_);
    pose.begin(Rig::Base::LastPose);
    int layer = playing.front()->layer;
    for (ClipState* each : playing) {
        if (std::exchange(layer, each->layer) != each->layer) pose.finish_layer();
        pose.add(*each->clip_, time_in_clip(*each->clip_, each->wrap, each->time), each->weight_,
                 each->mixing_root.get());
        // Stopped only after its pose was added, so the last moment of a clip still shows;
        // stopping resets time and weight to 0.
        if (each->is_over()) each->stop();
    }
    pose.finish_layer();
    pose.apply();
    // Events come after the pose is applied. They may start or stop clips, so whether anything
    // plays is asked afresh afterwards.
    events.run(*this);
    return is_playing();
}

}  // namespace nw
