/*
 * Adds the playtest commands that let game time pass, test a condition, feed in keys and move the
 * game to and from the background. Each reads its arguments off the words of its line and then
 * drives the `Playtest`. Both `expect` and `until` take the whole rest of the line as a check, but
 * `expect` judges it once, while `until` plays frames and asks again.
 */
#include <chrono>
#include <thread>

#include <fmt/core.h>

#include "engine/core/codec.hpp"
#include "engine/core/workers.hpp"
#include "engine/input/input.hpp"
#include "playtest/commands.hpp"

namespace nw::playtest {
namespace {

/// Game time runs far ahead of real time here, so busy workers get a frame's real time to keep up.
void let_workers_catch_up(float frame_time) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + duration<float>(frame_time);
    while (workers().busy() && steady_clock::now() < deadline) std::this_thread::sleep_for(microseconds(200));
}

/// An object that a check names may not have been made yet.
Verdict judge_patiently(Playtest& test, const Words& check) {
    try {
        return test.judge(check);
    } catch (const UnknownObject& missing) {
        // Becomes an unmet verdict, so `until` keeps trying. Any other `Failure` passes through
        // and ends the wait at once.
        return {false, missing.what()};
    }
}

void run_until(Playtest& test, Words& words) {
    const float patience = words.number();
    // The check takes over the rest of the line. Being const, it keeps its reading position
    // however often it is judged.
    const Words check = std::exchange(words, Words(""));
    // Judges before the first frame and again after the last: starting from 3, it judges up to 4
    // times and plays 3 frames.
    for (int left = test.frames_in(patience);; --left) {
        const Verdict verdict = judge_patiently(test, check);
        if (verdict.holds) return;
        if (left <= 0) throw Failure(fmt::format("still not so after {} s; found {}", patience, verdict.found));
        let_workers_catch_up(test.frame_time());
        test.frame();
    }
}

void expect(Playtest& test, Words& words) {
    const Verdict verdict = test.judge(std::exchange(words, Words("")));
    if (!verdict.holds) throw Failure("found " + verdict.found);
}

void push_key(Playtest& test, Key key, bool down) {
    input().push(KeyEvent{key, down});
    test.frame();
}

Key key_named(Words& words) { return read_as<Key>(Data(words.text())); }

}  // namespace

void add_time_commands(Playtest& test) {
    test.add_command("wait", [&](Words& words) { test.wait(words.number()); });
    test.add_command("frames", [&](Words& words) { test.frames(words.integer()); });
    test.add_command("expect", [&](Words& words) { expect(test, words); });
    test.add_command("until", [&](Words& words) { run_until(test, words); });
    test.add_command("background", [&](Words&) { test.game().set_in_background(true); });
    test.add_command("foreground", [&](Words&) { test.game().set_in_background(false); });
    test.add_command("hold", [&](Words& words) { push_key(test, key_named(words), true); });
    test.add_command("release", [&](Words& words) { push_key(test, key_named(words), false); });
    test.add_command("key", [&](Words& words) {
        // Read once, since `key_named` takes the word off the line. Press and release then each
        // get a frame of their own.
        const Key key = key_named(words);
        push_key(test, key, true);
        push_key(test, key, false);
    });
}

}  // namespace nw::playtest
