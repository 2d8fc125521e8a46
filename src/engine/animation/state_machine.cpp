/*
 * Reads a controller from data and looks up its parameters and states by name. `MachineReader`
 * fills a `StateMachine` in a fixed order: clips and parameters come first, because states refer
 * to clips and the tests in transitions refer to parameters. Conditions are split into words,
 * first at `or` and then at `and`, and each remaining piece becomes one test. A name that does not
 * exist is reported while reading.
 */
#include "engine/animation/state_machine.hpp"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace nw {
namespace {

using Test = StateMachine::Test;
using Transition = StateMachine::Transition;
using Words = std::vector<std::string>;

// Used when neither the transition nor the controller gives a `fade`.
constexpr float kDefaultFade = 0.2F;

template <class Named>
const Named& named(const std::vector<Named>& all, std::string_view name, std::string_view what) {
    const auto found = std::ranges::find(all, name, &Named::name);
    if (found == all.end())
        throw Fault("the controller has no " + std::string(what) + " \"" + std::string(name) + "\"");
    return *found;
}

// Returns at least one group. A separator at either end, or two in a row, leaves an empty group,
// which `read_comparison` later refuses.
std::vector<Words> split_at(const Words& words, std::string_view separator) {
    std::vector<Words> groups(1);
    for (const std::string& word : words) {
        if (word == separator) {
            groups.emplace_back();
        } else {
            groups.back().push_back(word);
        }
    }
    return groups;
}

class MachineReader {
public:
    MachineReader(StateMachine& machine, const Data& document) : machine_(machine), document_(document) {}

    void read() {
        document_.allow_only({"clips", "parameters", "fade", "states", "any"});
        const Data* clips = document_.find("clips");
        // Without `clips` the set is empty rather than unset, so `read_state` can search it either
        // way.
        machine_.clips = clips ? read_as<InlineAsset<ClipSet>>(*clips) : Asset<ClipSet>(std::make_shared<ClipSet>());
        if (const Data* parameters = document_.find("parameters")) {
            for (const Data& entry : parameters->entries()) machine_.parameters.push_back(read_parameter(entry));
        }
        for (const Data& entry : document_.at("states").entries()) machine_.states.push_back(read_state(entry));
        if (machine_.states.empty()) document_.fail("a controller needs a state");
        machine_.from_any_state = read_transitions(document_.find("any"));
    }

private:
    static StateMachine::Parameter read_parameter(const Data& entry) {
        const std::string& text = entry.text();
        // Triggers and flags are stored as numbers: a trigger and `false` begin at 0, `true` at 1.
        // Other text must be a number.
        if (text == "trigger" || text == "false") return {entry.key(), 0, text == "trigger"};
        return {entry.key(), text == "true" ? 1 : read_as<float>(entry)};
    }

    StateMachine::State read_state(const Data& entry) const {
        entry.allow_only({"clip", "speed", "to"});
        const Data* clip = entry.find("clip");
        const Data* speed = entry.find("speed");
        // A state without a `clip` plays the clip that shares its name.
        const std::string& clip_name = clip ? clip->text() : entry.key();
        const Clip* found = machine_.clips->find(clip_name);
        // `none` stands for the rest pose and leaves the pointer null, unless the set has a clip
        // of that name.
        if (!found && clip_name != "none") entry.fail("there is no clip \"" + clip_name + "\"");
        return {entry.key(), found, speed ? read_as<float>(*speed) : 1, read_transitions(entry.find("to"))};
    }

    /// Each alternative of an `or` becomes a transition of its own.
    std::vector<Transition> read_transitions(const Data* targets) const {
        std::vector<Transition> transitions;
        if (!targets) return transitions;
        for (const Data& entry : targets->entries()) {
            // Checked against the document rather than `machine_.states`, which is still being
            // filled, so a transition may lead to a state further down.
            if (!document_.at("states").find(entry.key())) entry.fail("there is no state \"" + entry.key() + "\"");
            if (entry.is_map()) entry.allow_only({"when", "fade"});
            // The short form puts the condition directly after the target; the map form has it
            // under `when` and may add a `fade`.
            const Data& condition = entry.is_map() ? entry.at("when") : entry;
            std::istringstream text(condition.text());
            // `and` binds tighter than `or`: `grounded and jump or end` gives two transitions to
            // the same target, one with two tests and one with a single test.
            for (const Words& alternative : split_at(Words(std::istream_iterator<std::string>(text), {}), "or")) {
                Transition& transition = transitions.emplace_back(Transition{entry.key(), {}, fade_of(entry)});
                for (const Words& test : split_at(alternative, "and")) {
                    transition.tests.push_back(read_test(test, condition));
                }
            }
        }
        return transitions;
    }

    // The nearest setting wins: the transition's own, then the controller's, then `kDefaultFade`.
    float fade_of(const Data& transition) const {
        const Data* fade = transition.is_map() ? transition.find("fade") : nullptr;
        if (!fade) fade = document_.find("fade");
        return fade ? read_as<float>(*fade) : kDefaultFade;
    }

    Test read_test(const Words& words, const Data& condition) const {
        // A default `Test` is of the kind `ClipEnded`. It names no parameter, so it returns before
        // the check below.
        if (words == Words{"end"}) return {};
        Test test = read_comparison(words, condition);
        if (std::ranges::count(machine_.parameters, test.parameter, &StateMachine::Parameter::name) == 0) {
            condition.fail("there is no parameter \"" + test.parameter + "\"");
        }
        return test;
    }

    static Test read_comparison(const Words& words, const Data& condition) {
        // A bare name holds when the parameter is not 0, and `not NAME` when it is 0, which suits
        // flags and triggers.
        if (words.size() == 1) return {Test::Kind::Unequal, words[0]};
        if (words.size() == 2 && words[0] == "not") return {Test::Kind::Equal, words[1]};
        // The parts must be set apart by blanks: `speed > 2` is a comparison, but `speed>2` is one
        // word and is looked up as a parameter name.
        if (words.size() == 3) {
            const auto value = read_as<float>(condition.with_text(words[2]));
            if (words[1] == "=") return {Test::Kind::Equal, words[0], value};
            if (words[1] == "<") return {Test::Kind::Less, words[0], value};
            if (words[1] == ">") return {Test::Kind::Greater, words[0], value};
        }
        condition.fail("expected `end`, `NAME`, `not NAME` or `NAME <|=|> NUMBER`, joined by `and` and `or`");
    }

    StateMachine& machine_;
    const Data& document_;
};

}  // namespace

// The reference points into `parameters`, so it holds only as long as that vector is not changed.
const StateMachine::Parameter& StateMachine::parameter(std::string_view name) const {
    return named(parameters, name, "parameter");
}

const StateMachine::State& StateMachine::state(std::string_view name) const { return named(states, name, "state"); }

std::shared_ptr<StateMachine> StateMachine::load(const std::string& path) { return parse(resources().read_data(path)); }

std::shared_ptr<StateMachine> StateMachine::parse(const Data& data) {
    auto machine = std::make_shared<StateMachine>();
    MachineReader(*machine, data).read();
    return machine;
}

}  // namespace nw
