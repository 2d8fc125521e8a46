#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "playtest/playtest.hpp"

namespace nw::playtest {

/// A player without a plan. It has random numbers of its own, so the same seed gives the same moves.
class Monkey {
public:
    explicit Monkey(Playtest& test) : test_(test), random_(test.options().game.seed) {}

    /// Makes moves until that many frames have run. Throws at the first fault.
    void play(int frames);
    /// Reaches the menu by the back key and the buttons on screen alone, or throws.
    void go_home();

private:
    struct Move {
        int weight;
        void (Monkey::*make)();
    };

    void make_move();
    void tap_button();
    void tap_anywhere();
    void tap_two_buttons();
    void drag();
    void toggle_finger();
    void press_key();
    void toggle_key();
    void move_mouse();
    void visit_something();
    void play_pad();
    void leave_and_return();
    void change_network();
    void draw();
    void idle();
    void answer_ad();
    void let_go();

    void touch(int finger, TouchPhase phase, Vec2 point);
    Ref<Object> any_button();
    Vec2 any_point();
    template <class Items>
    auto any_of(const Items& items) {
        return items[random_.integer(0, static_cast<int>(std::size(items)))];
    }
    /// Runs a command that is allowed not to work out.
    void attempt(const std::string& line);
    void note(std::string move);
    void expect_no_faults() const;
    [[noreturn]] void fail(const std::string& problem) const;

    Playtest& test_;
    Random random_;
    std::optional<Vec2> resting_finger_;
    std::deque<std::string> last_moves_;
};

}  // namespace nw::playtest
