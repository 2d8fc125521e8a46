/*
 * Moves one rig as a state machine says: each `advance` enters the first state if none is showing,
 * takes at most one transition, moves the fade on and blends the clips of the showing states. Both
 * `play` and transitions go through `enter`, which puts the new state last in `showing_`. The
 * weights in that list add up to 1, the earlier states giving up their share as the last one fades
 * in.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>

#include "engine/animation/playhead.hpp"
#include "engine/animation/rig.hpp"
#include "engine/core/schema.hpp"

namespace nw {

void Animator::describe(Schema<Animator>& schema) {
    schema.inherit<Animated>();
    schema.add(MEMBERS(controller, speed, play, set_trigger));
}

void Animator::set_float(std::string_view name, float value) {
    // Called only because it throws on an unknown name; the result is dropped.
    if (controller) controller->parameter(name);
    values_.insert_or_assign(std::string(name), value);
    wake();
}

float Animator::get_float(std::string_view name) const {
    if (const auto set = values_.find(name); set != values_.end()) return set->second;
    return controller ? controller->parameter(name).initial : 0;
}

void Animator::play(const std::string& state) {
    if (controller) {
        enter(controller->state(state), 0);
    } else {
        state_name_ = state;
    }
}

const std::string& Animator::state_name() const {
    return state_name_.empty() && controller ? controller->states.front().name : state_name_;
}

void Animator::on_enable() { wake(); }

void Animator::on_disable() {
    // Disabling the component alone keeps its parameters, state and times; only hiding the object
    // clears them.
    if (object().shown()) return;
    values_.clear();
    showing_.clear();
    state_name_.clear();
}

void Animator::enter(const StateMachine::State& state, float fade) {
    // Playbacks point into the controller they were entered from, so a new controller drops them.
    // A fade of 0 drops them too, and the state then starts at weight 1, which keeps
    // `fade_in_current` from ever dividing by 0.
    if (fade <= 0 || entered_ != controller) showing_.clear();
    entered_ = controller;
    showing_.push_back({&state, 0, showing_.empty() ? 1.0F : 0.0F});
    state_name_ = state.name;
    fade_ = fade;
    wake();
}

bool Animator::holds(const StateMachine::Test& test) const {
    using Kind = StateMachine::Test::Kind;
    switch (test.kind) {
        case Kind::Equal: return get_float(test.parameter) == test.value;
        case Kind::Unequal: return get_float(test.parameter) != test.value;
        case Kind::Less: return get_float(test.parameter) < test.value;
        case Kind::Greater: return get_float(test.parameter) > test.value;
        // Any other kind of test asks whether the current state has run out, which is true at once
        // for a state without a clip.
        default: return showing_.back().has_ended();
    }
}

bool Animator::try_transition(const StateMachine::Transition& transition) {
    // A transition without tests passes at once. Triggers are used up only after all tests hold,
    // so a trigger stays set while another test still fails.
    if (!std::ranges::all_of(transition.tests, [this](const auto& test) { return holds(test); })) return false;
    for (const StateMachine::Test& test : transition.tests) {
        if (uses_trigger(test)) set_bool(test.parameter, false);
    }
    enter(controller->state(transition.target), transition.fade);
    return true;
}

bool Animator::uses_trigger(const StateMachine::Test& test) const {
    // A test without a parameter stops here, before a lookup that throws on names the controller
    // lacks.
    return !test.parameter.empty() && controller->parameter(test.parameter).trigger;
}

// Transitions from any state go before the current state's own, and the first that passes ends the
// search.
void Animator::take_transition() {
    const StateMachine::State& current = *showing_.back().state;
    for (const StateMachine::Transition& transition : controller->from_any_state) {
        // Only a trigger starts a state over: a flag that stays set would do so in every frame.
        const bool triggered = std::ranges::any_of(transition.tests, [this](auto& test) { return uses_trigger(test); });
        if ((triggered || transition.target != current.name) && try_transition(transition)) return;
    }
    for (const StateMachine::Transition& transition : current.transitions) {
        if (try_transition(transition)) return;
    }
}

void Animator::fade_in_current(float delta) {
    Playback& current = showing_.back();
    if (current.weight >= 1) return;
    const float weight = std::min(current.weight + delta / fade_, 1.0F);
    // When the current weight goes from 0.25 to 0.5, the others shrink by 0.5 / 0.75, from 0.75 in
    // total to 0.5. The loop scales the current state as well, so its weight is written
    // afterwards.
    const float remaining_share = (1 - weight) / (1 - current.weight);
    for (Playback& each : showing_) each.weight *= remaining_share;
    current.weight = weight;
    // The others have come down to 0 by now; the one kept is the last, the current state.
    if (weight >= 1) showing_.erase(showing_.begin(), showing_.end() - 1);
}

bool Animator::advance(float delta) {
    if (!controller) return false;
    if (showing_.empty() || entered_ != controller) enter(controller->states.front(), 0);
    take_transition();
    fade_in_current(delta);

    DueEvents events;
    Rig& pose = rig(controller->clips);
    pose.begin(Rig::Base::RestPose);
    for (Playback& each : showing_) {
        const Clip* clip = each.state->clip;
        if (!clip) continue;
        const float before = each.clip_time();
        // Time counts up even where the state's speed is negative; `clip_time` does the turning
        // round, so 0.5 s into a clip of 2 s gives 1.5.
        each.time += delta * speed * std::abs(each.state->speed);
        const float now = each.clip_time();
        if (now != before) events.collect(*clip, clip->wrap, {before, now, std::exchange(each.fresh, false)});
        pose.add(*clip, time_in_clip(*clip, clip->wrap, now), each.weight);
    }
    pose.finish_layer();
    pose.apply();
    events.run(*this);
    // Goes on even when no clip moves, for the transitions must be tested in every frame.
    return true;
}

}  // namespace nw
