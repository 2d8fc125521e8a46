/*
 * Adds commands that work on things the way a player does, by looking at them and pressing a key,
 * built from smaller script commands.
 */
#include <fmt/format.h>

#include "interaction/doors/door.hpp"
#include "playtest/commands.hpp"

namespace nw::playtest {
namespace {

void use(Playtest& test, const Object& target) {
    // The path is put in quotes to stay one argument. Two frames follow the key press, so the
    // result can be checked when this returns.
    test.run(fmt::format("look \"{}\"\nkey E\nframes 2", target.path()), "use");
}

/// A script cannot know which doors the chaser has left open.
void open_door(Playtest& test, const Object& object) {
    const auto door = object.get<Grel_DynamicObject>();
    if (!door) throw Failure(object.path() + " is no door");
    // A door that is already open is left alone, so the command can be repeated. A shut one is
    // used through its `animPrefab`, and the flag is read again afterwards to catch a door that
    // did not open.
    if (!door->doorOpen) use(test, *door->animPrefab);
    if (!door->doorOpen) throw Failure(object.path() + " stays shut");
}

}  // namespace

void add_hand_commands(Playtest& test) {
    test.add_command("use", [&test](Words& words) { use(test, test.stage().object(words.text())); });
    test.add_command("open", [&test](Words& words) { open_door(test, test.stage().object(words.text())); });
}

}  // namespace nw::playtest
