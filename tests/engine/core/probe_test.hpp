/*
 * Records what a component goes through and lets a test step in at any noted point. LifeProbe's
 * handlers, Poke and Steps call note, which appends to the shared notes and then runs the plan
 * stored under the same text. ProbeTest registers both components, hands out the notes through
 * heard and clears the statics, which would otherwise carry over into the next test.
 */
#pragma once

#include <functional>
#include <map>

#include <gmock/gmock.h>

#include "engine/core/event.hpp"
#include "engine/core/registry.hpp"
#include "engine/scene/scenes.hpp"
#include "support/game_test.hpp"

namespace nw {

/// Notes each handler it gets as "Object.handler", and then does whatever the test has planned for that note.
class Probe : public Component {
public:
    enum class Mood { Calm, Restless };

    static inline std::vector<std::string> notes;
    static inline std::map<std::string, std::function<void(Probe&)>> plans;

    int number = 0;
    Mood mood = Mood::Calm;
    Ref<Object> target;
    List<Ref<Probe>> partners;
    Event on_poke;

    // Scene files, events and calls by name use these names, so renaming a member breaks the texts
    // in the tests.
    static void describe(Schema<Probe>& schema) {
        schema.add(MEMBERS(number, mood, target, partners, on_poke, Poke, Add, Steps));
    }

    void Poke() { note("poke"); }
    void Add(int amount) { number += amount; }
    Routine Steps() {
        note("step1");
        co_await seconds(0.5F);
        note("step2");
        // Tells whether a routine that was ended at step2 still runs on to its next wait.
        note("step2b");
        co_await next_frame();
        note("step3");
    }

    void note(const std::string& handler) {
        // The name is kept from the first note on, because later notes may come after the object
        // is gone.
        if (name_.empty()) name_ = object().name();
        notes.push_back(name_ + "." + handler);
        // Nothing may follow this call that needs the object, since the plan may have destroyed
        // it.
        if (const auto plan = plans.find(notes.back()); plan != plans.end()) plan->second(*this);
    }

private:
    std::string name_;
};

class LifeProbe : public Probe {
    void on_create() override { note("create"); }
    void on_enable() override { note("enable"); }
    void on_start() override { note("start"); }
    void on_fixed_update() override { note("fixed"); }
    void on_update() override { note("update"); }
    void on_late_update() override { note("late"); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
};

class ProbeTest : public GameTest {
protected:
    ProbeTest() { world().registry().add<Probe, LifeProbe>(); }
    void TearDown() override {
        // Plans go first, so that handlers run while the game is torn down find none; notes go
        // last, to drop what those handlers add.
        Probe::plans.clear();
        GameTest::TearDown();
        Probe::notes.clear();
    }

    /// The notes since the last call, joined by blanks.
    static std::string heard() {
        std::string joined;
        for (const std::string& note : std::exchange(Probe::notes, {})) joined += (joined.empty() ? "" : " ") + note;
        return joined;
    }
    /// A frame too short for a fixed step.
    static void short_frame() { world().step(0.001F); }
};

}  // namespace nw
