/*
 * Taps objects on screen and checks what their texts say and whether they fit. A tap turns an
 * object into the centre of its widget, tests that a touch there would reach it, and then pushes
 * finger events while frames are played. Whatever rules the tap out is thrown as a `Failure`
 * before the first event, so a refused tap leaves no finger down.
 */
#include <fmt/core.h>

#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/lettering.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/widget.hpp"
#include "playtest/commands.hpp"

namespace nw::playtest {
namespace {

constexpr int kTapFinger = 0;
constexpr int kTapFrames = 3;

/// For bases that are not components themselves.
template <class Base>
Base* first_deriving_from(const List<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        // Casts across the class hierarchy, so `Base` need not be related to `Component`. The
        // pointer returned does not keep the component alive.
        if (auto* match = dynamic_cast<Base*>(component.get())) return match;
    }
    return nullptr;
}

/// A label or a picture may be tapped for the button it lies on, or for code that reads the touches itself.
void expect_reachable(Object& target, Vec2 point) {
    const Ref<Object> taker = ui::object_at(point);
    if (taker && taker->is_within(target)) return;
    const bool wants_touch = first_deriving_from<ui::PointerHandler>(target.get_all<Component>()) != nullptr;
    // Without a handler of its own, the target passes if nothing takes the touch or if the taker
    // encloses it. With one, the touch must land on something within the target.
    if (!wants_touch && (!taker || target.is_within(*taker))) return;
    throw Failure(taker ? fmt::format("{} is covered by {}", target.path(), taker->path())
                        : fmt::format("{} is cut off or faded out", target.path()));
}

Verdict check_text(const Stage& stage, Words& words) {
    const Object& object = stage.object(words.text());
    const auto* lettering = first_deriving_from<ui::Lettering>(object.get_all_in_children<Component>(Hidden::Include));
    // Thrown, not returned as an unmet verdict, and `judge_patiently` does not catch it, so
    // `until` does not wait for a text to be added.
    if (!lettering) throw Failure(object.path() + " has no text");
    return {lettering->text == words.text(), "'" + lettering->text + "'"};
}

Verdict check_texts_fit(Words& /*words*/) {
    std::string faults;
    for (const auto& root : root_objects()) {
        for (const Ref<Component>& component : root->get_all_in_children<Component>()) {
            auto* lettering = component->running() ? dynamic_cast<ui::Lettering*>(component.get()) : nullptr;
            if (!lettering || lettering->text.empty()) continue;
            const ui::TextFit& fit = lettering->fit();
            if (!fit.overflows && fit.missing_glyphs == 0) continue;
            // Faults are gathered over all roots, one line each. A text that both overflows and
            // lacks glyphs is listed only as overflowing.
            faults += fmt::format("\n  {} {}: '{}'", component->object().path(),
                                  fit.overflows ? "overflows" : "lacks glyphs", lettering->text);
        }
    }
    return {faults.empty(), faults.empty() ? "that every text fits" : "that" + faults};
}

}  // namespace

Vec2 tap_point(Object& target) {
    if (!target.shown()) throw Failure(target.path() + " is hidden");
    const Ref<ui::Widget> widget = target.get_in_children<ui::Widget>();
    if (!widget) throw Failure(target.path() + " has no widget");
    // Must come before `screen_rect` is read, or the centre could predate the latest changes to
    // the layout.
    ui::lay_out();
    const Vec2 centre = widget->screen_rect().centre();
    if (!ui::between(Vec2(0), screen_size()).contains(centre)) {
        throw Failure(fmt::format("{} is off screen, at {},{}", target.path(), centre.x, centre.y));
    }
    expect_reachable(target, centre);
    return centre;
}

void tap(Playtest& test, Object& target) {
    const Vec2 point = tap_point(target);
    input().push(FingerEvent{kTapFinger, TouchPhase::Began, point});
    test.frames(kTapFrames);
    // Lifts the finger where it went down, even if the target has moved in the 3 frames between.
    input().push(FingerEvent{kTapFinger, TouchPhase::Ended, point});
    test.frame();
}

void add_widget_commands(Playtest& test) {
    test.add_command("tap", [&](Words& words) { tap(test, test.stage().object(words.text())); });
    test.add_check("text", [&](Words& words) { return check_text(test.stage(), words); });
    test.add_check("fits", check_texts_fit);
}

}  // namespace nw::playtest
