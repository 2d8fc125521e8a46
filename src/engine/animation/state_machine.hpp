#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.hpp"

namespace nw {

/// An `Animator`'s controller: parameters, states and the transitions between them. docs/scenes.md gives the form.
struct StateMachine {
    struct Parameter {
        std::string name;
        float initial = 0;
        bool trigger = false;
    };

    struct Test {
        enum class Kind { Equal, Unequal, Less, Greater, ClipEnded };

        Kind kind = Kind::ClipEnded;
        std::string parameter{};
        float value = 0;
    };

    /// Taken when all its tests hold.
    struct Transition {
        std::string target;
        std::vector<Test> tests;
        float fade = 0;
    };

    struct State {
        std::string name;
        const Clip* clip = nullptr;  ///< Null for the rest pose.
        float speed = 1;
        std::vector<Transition> transitions;
    };

    Asset<ClipSet> clips;
    std::vector<Parameter> parameters;
    std::vector<State> states;  ///< It begins in the first.
    std::vector<Transition> from_any_state;

    /// These throw on an unknown name.
    const Parameter& parameter(std::string_view name) const;
    const State& state(std::string_view name) const;

    static std::shared_ptr<StateMachine> load(const std::string& path);
    static std::shared_ptr<StateMachine> parse(const Data& data);
};

}  // namespace nw
