/*
 * Registers the checks with which a script asks about the game's state. Each takes its arguments
 * from `Words` in the order they are written and returns a `Verdict`: whether the check holds, and
 * a phrase for what was found instead of what was expected. Most comparisons of values go through
 * `compare`, which works on text, so that a script can write numbers, lists and names alike.
 */
#include <fmt/core.h>

#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "playtest/commands.hpp"

namespace nw::playtest {
namespace {

constexpr double kTolerance = 0.001;

/// Numbers, and lists of them, compare within the tolerance; anything else letter by letter.
Verdict compare(const std::string& found, const std::string& expected) {
    // The expected text decides how to compare. "1,2" holds against "1.0005,2", since 0.0005 is
    // within 0.001, but not against "1,2,3", because the lists must be equally long.
    const std::vector<double> numbers = numbers_in(expected);
    const auto close = [](double a, double b) { return std::abs(a - b) <= kTolerance; };
    return {numbers.empty() ? found == expected : std::ranges::equal(numbers_in(found), numbers, close),
            "'" + found + "'"};
}

Verdict check_field(const Stage& stage, Words& words) {
    const std::string member = words.text();
    const std::string expected = words.text();
    // Whether a component is enabled is asked of the component itself, so this has to come before
    // the lookup among its fields.
    if (Stage::member_name(member) == "enabled")
        return compare(fmt::format("{}", stage.component(member).enabled()), expected);

    const Slot slot = stage.field(member);
    const std::string found = slot.type->text(slot.value);
    const AnyRef* reference = slot.type->reference(slot.value);
    // Anything but a set reference is compared as text, and so is a set one when the script
    // expects "none", which then fails unless the text says so.
    if (!reference || !*reference || expected == "none") return compare(found, expected);
    // Set references are compared by the identity of the object, so the text of the reference need
    // not match what the script wrote.
    return {&stage.object(member) == &stage.object(expected), "'" + found + "'"};
}

Verdict check_stored(Words& words) {
    const std::string key = words.text();
    const std::string expected = words.text();
    // Tested first, so that a missing key is told apart from one whose value is wrong.
    if (!store().has(key)) return {false, "no such key"};
    return compare(store().get_text(key, std::to_string(store().get_int(key))), expected);
}

Verdict check_position(const Stage& stage, Words& words) {
    const Vec3 found = stage.object(words.text()).position();
    const Vec3 expected = words.vector();
    // A last word may widen the tolerance. It is a straight-line distance: with 0.5, an object at
    // 1,0,0.4 passes for 1,0,0.
    const double tolerance = words.empty() ? kTolerance : words.number();
    return {glm::distance(found, expected) <= tolerance, fmt::format("{},{},{}", found.x, found.y, found.z)};
}

Verdict check_shown(const Stage& stage, Words& words, bool expected) {
    const bool shown = stage.object(words.text()).shown();
    // The phrase follows the state that was found, not the expected one, so it also fits a check
    // that fails.
    return {shown == expected, shown ? "it shown" : "it hidden"};
}

}  // namespace

void add_checks(Playtest& test) {
    // The checks outlive this call and refer to the playtest and its stage, so both have to live
    // as long as the checks can be run.
    const Stage& stage = test.stage();
    test.add_check("scene", [](Words& words) { return compare(scenes().current_name(), words.text()); });
    test.add_check("shown", [&](Words& words) { return check_shown(stage, words, true); });
    test.add_check("hidden", [&](Words& words) { return check_shown(stage, words, false); });
    test.add_check("gone", [&](Words& words) {
        // Only a failed lookup counts as gone. An object that is merely hidden still exists and
        // fails this check.
        const Object* object = stage.find_object(words.text());
        return Verdict{!object, object ? object->path() : "no such object"};
    });
    test.add_check("stored", check_stored);
    test.add_check("field", [&](Words& words) { return check_field(stage, words); });
    test.add_check("position", [&](Words& words) { return check_position(stage, words); });
    test.add_check("timescale", [](Words& words) { return compare(fmt::format("{}", time_scale()), words.text()); });
    test.add_check("logged", [&](Words& words) {
        // The line is claimed, not just looked for, so asking can change the state of the log.
        const bool logged = test.log().claim(words.text());
        return Verdict{logged, logged ? "such a line" : "no such line"};
    });
}

}  // namespace nw::playtest
