#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "playtest/playtest.hpp"

namespace nw {

/// The real game on a fake device, for tests that mix playtest's commands with C++:
///
///     load("Door: {Grel_DynamicObject: {Free: true}}");
///     play("call Door:Grel_DynamicObject.doorOpenClose \n wait 1");
///     EXPECT_TRUE(on<Grel_DynamicObject>("Door").doorOpen);
///
/// A fault that the test has not claimed with `logged` fails it.
class GameTest : public testing::Test {
protected:
    GameTest() { restart(); }
    void TearDown() override;

    /// Ends the game and begins another. The home stays; so does class-wide state, unlike in a new process.
    void restart(playtest::Options options = {});

    /// Makes the scene that the YAML describes, after the two state objects, and runs no frame.
    void load(const std::string& yaml);
    /// Runs playtest's commands; a line that does not hold ends the test.
    void play(const std::string& script) { test_->run(script, "script"); }
    void frames(int count) { test_->frames(count); }
    void wait(float seconds) { test_->wait(seconds); }
    bool logged(std::string_view text) { return test_->log().claim(text); }
    bool logged(log::Level level, std::string_view text) { return test_->log().claim(level, text); }

    /// By name or the end of its path, hidden or not.
    Object& object(const std::string& name) { return test_->stage().object(name); }
    template <class T>
    T& on(const std::string& name) {
        return *object(name).get<T>();
    }

    /// Makes a file that this test's game finds in place of the shipped one, e.g. "prefabs/door.yaml".
    void write_asset(const std::string& path, const std::string& content);
    const std::filesystem::path& home() const { return home_.path(); }
    playtest::Playtest& playtest() { return *test_; }

private:
    playtest::TemporaryFolder home_;
    playtest::TemporaryFolder own_assets_;
    std::unique_ptr<playtest::Playtest> test_;
};

}  // namespace nw
