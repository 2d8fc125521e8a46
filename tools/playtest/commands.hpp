#pragma once

#include "playtest/playtest.hpp"

namespace nw::playtest {

void add_setup_commands(Playtest& test);
void add_time_commands(Playtest& test);
void add_device_commands(Playtest& test);
void add_picture_commands(Playtest& test);
void add_steering_commands(Playtest& test);
void add_hand_commands(Playtest& test);
void add_checks(Playtest& test);
void add_widget_commands(Playtest& test);
void add_pad_commands(Playtest& test);
void add_monkey_commands(Playtest& test);
void add_dump_command(Playtest& test);

/// Where a finger goes down to hit the widget. A `Failure` when it is hidden, off screen or covered.
Vec2 tap_point(Object& target);
/// What the command `tap` does.
void tap(Playtest& test, Object& target);

/// Makes the two objects that hold the run's state, with the normal difficulty, unless the game has made them.
void ensure_state_objects();

}  // namespace nw::playtest
