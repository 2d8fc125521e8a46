#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animated.hpp"
#include "engine/animation/clip.hpp"
#include "engine/animation/state_machine.hpp"

namespace nw {

/// Plays the clip of its controller's current state, and changes state as its parameters say. Hiding it starts it over.
/// Naming a parameter or state that the controller lacks throws. Without a controller it only remembers what it is
/// told.
class Animator : public Animated {
public:
    InlineAsset<StateMachine> controller;
    float speed = 1;

    static void describe(Schema<Animator>& schema);

    void set_bool(std::string_view name, bool value) { set_float(name, value ? 1 : 0); }
    bool get_bool(std::string_view name) const { return get_float(name) != 0; }
    void set_float(std::string_view name, float value);
    float get_float(std::string_view name) const;
    /// Stays set until a transition uses it.
    void set_trigger(const std::string& name) { set_bool(name, true); }

    /// Goes to the start of that state at once.
    void play(const std::string& state);
    /// The state that it is in, or is fading to.
    const std::string& state_name() const;

private:
    /// A state that is showing: the current one, or one that is fading out.
    struct Playback {
        const StateMachine::State* state;
        float time = 0;
        float weight = 1;
        bool fresh = true;

        /// For a state that plays backwards, from the clip's end.
        float clip_time() const { return state->speed < 0 ? state->clip->length - time : time; }
        bool has_ended() const { return !state->clip || time >= state->clip->length; }
    };

    void on_enable() override;
    void on_disable() override;
    bool advance(float delta) override;

    void enter(const StateMachine::State& state, float fade);
    void take_transition();
    bool try_transition(const StateMachine::Transition& transition);
    bool holds(const StateMachine::Test& test) const;
    bool uses_trigger(const StateMachine::Test& test) const;
    void fade_in_current(float delta);

    std::map<std::string, float, std::less<>> values_;
    Asset<StateMachine> entered_;    ///< The controller whose states are showing.
    std::vector<Playback> showing_;  ///< The current state is last.
    std::string state_name_;
    float fade_ = 0;
};

}  // namespace nw
