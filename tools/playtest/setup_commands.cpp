/*
 * Adds the commands that bring the game into the state a test needs: stored values, a scene,
 * spawned objects, fields and operations. Members are written as `OBJECT:Component.member` and
 * found through the stage. An object from `spawn` stays with the stage, where `place` and `set`
 * can still prepare it, until a command of another kind runs.
 */
#include <fmt/core.h>

#include "engine/core/registry.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "ingame/zel_data_manager.hpp"
#include "ingame/zel_data_start_scene.hpp"
#include "playtest/commands.hpp"

namespace nw::playtest {
namespace {

/// A word as a scene would have it: `1,2,3` is a list.
Data value_of(Words& words) {
    const std::string word = words.text();
    const std::vector<double> numbers = numbers_in(word);
    // Quotes keep `"1,2"` a text, and a single number stays the word it was.
    if (words.was_quoted() || numbers.size() < 2) return Data(word);
    Data list(Data::Kind::List);
    for (const double number : numbers) list.append(Data(fmt::format("{}", number)));
    return list;
}

void store_value(Words& words) {
    const std::string key = words.text();
    const std::string value = words.text();
    // `store level 5` stores an integer, `store level "5"` a text.
    if (!words.was_quoted() && numbers_in(value).size() == 1) {
        store().set_int(key, Data(value).integer());
    } else {
        store().set_text(key, value);
    }
}

void load_scene(Playtest& test, Words& words) {
    ensure_state_objects();
    if (words.empty()) {
        scenes().load_text("", "");
    } else {
        scenes().load_now(words.text());
    }
    test.frames(2);
}

void spawn_object(Stage& stage, Words& words) {
    // The words after the name are component types, added in the order they are written.
    Object& object = stage.spawn_waiting(words.text());
    while (!words.empty()) {
        const TypeInfo* type = world().registry().find(words.peek());
        if (!type) throw Failure(fmt::format("unknown component '{}'", words.peek()));
        object.add(*type);
        words.text();
    }
}

void set_field(Stage& stage, Words& words) {
    const std::string member = words.text();
    Component& component = stage.component(member);
    // This is the component's own switch, so it is set before any field is looked up, and
    // `on_fields_written` is not called for it.
    if (Stage::member_name(member) == "enabled") {
        component.set_enabled(value_of(words).flag());
        return;
    }
    const Slot slot = stage.field(member, true);
    Data value = value_of(words);
    // For a reference, a value with a colon names a member that refers to the object meant. It is
    // replaced by that object's path before the field reads it; in other fields a colon is plain
    // text.
    if (slot.type->reference(slot.value) && value.text().find(':') != std::string::npos) {
        value = Data(stage.object(value.text()).path());
    }
    slot.type->read(slot.value, value, stage);
    // The value was written past the component, which has to be told once it is in place.
    component.on_fields_written();
}

void call_operation(Stage& stage, Words& words) {
    const std::string member = words.text();
    Component& component = stage.component(member);
    const Operation& operation = component.type().operation(Stage::member_name(member));
    // Read outside the guard, so an argument that cannot be read throws straight to the script.
    const Argument argument = operation.read_argument(words.empty() ? Data() : value_of(words), stage);
    component.guarded(operation.name(), [&] { operation.run(component, argument); });
}

void place_object(Stage& stage, Words& words) {
    Object& object = stage.object(words.text());
    // The place is a vector such as `1,0,3`, or the name of another object, whose position is
    // taken once and not followed.
    object.set_position(numbers_in(words.peek()).empty() ? stage.object(words.text()).position() : words.vector());
}

}  // namespace

void ensure_state_objects() {
    // Each is made only while there is no instance, so repeated calls add nothing.
    if (!ZelDataManager::Instance) spawn("ZelDataManager").add<ZelDataManager>().apply_preset(ZelDataManager::kNormal);
    if (!ZelDataStartScene::Instance) spawn("ZelDataStartScene").add<ZelDataStartScene>();
}

void add_setup_commands(Playtest& test) {
    // The lambdas outlive this function, but what they refer to is the playtest and its stage, and
    // the playtest holds both the stage and the commands.
    Stage& stage = test.stage();
    test.add_command("store", store_value);
    test.add_command("launch", [&](Words&) { test.game().launch(); });
    test.add_command("scene", [&](Words& words) { load_scene(test, words); });
    test.add_command("spawn", [&](Words& words) { spawn_object(stage, words); });
    test.add_command("set", [&](Words& words) { set_field(stage, words); });
    test.add_command("call", [&](Words& words) { call_operation(stage, words); });
    test.add_command("place", [&](Words& words) { place_object(stage, words); });
    test.add_command("show", [&](Words& words) { stage.object(words.text()).show(); });
    test.add_command("hide", [&](Words& words) { stage.object(words.text()).hide(); });
}

}  // namespace nw::playtest
