/*
 * Writes the whole state of the world to a text file, so that two runs can be compared line by
 * line. A header names the scene, the frame and a random number, and the objects follow from the
 * roots down, each parent before its children.
 */
#include <fmt/format.h>

#include "engine/core/random.hpp"
#include "engine/host/files.hpp"
#include "engine/scene/scenes.hpp"
#include "playtest/commands.hpp"

namespace nw::playtest {
namespace {

void describe_object(Object& object, std::string& lines) {
    const std::string path = object.path();
    const Vec3 at = object.position();
    const Vec3 turn = object.euler();
    lines += fmt::format("{} {} at {},{},{} turned {},{},{}\n", path, object.shown() ? "shown" : "hidden", at.x, at.y,
                         at.z, turn.x, turn.y, turn.z);
    for (const Ref<Component>& component : object.get_all<Component>()) {
        for (const Field& field : component->type().fields()) {
            const Slot slot = field.in(component.get());
            // The path is repeated on every line, so a line that differs between two dumps tells
            // by itself where it belongs.
            lines +=
                fmt::format("{}:{}.{} {}\n", path, component->type().name(), field.name(), slot.type->text(slot.value));
        }
    }
    for (const auto& child : object.children()) describe_object(*child, lines);
}

std::string describe_world(int frames) {
    // Drawn from a temporary generator made from the game's source. Two runs that look alike but
    // have used up different amounts of randomness differ here.
    const int next_number = Random(random_source()).integer(0, std::numeric_limits<int>::max());
    std::string lines = fmt::format("scene {} frame {} random {}\n", scenes().current_name(), frames, next_number);
    for (const auto& root : root_objects()) describe_object(*root, lines);
    return lines;
}

}  // namespace

void add_dump_command(Playtest& test) {
    test.add_command("dump", [&test](Words& words) { replace_file(words.text(), describe_world(test.frames_run())); });
}

}  // namespace nw::playtest
