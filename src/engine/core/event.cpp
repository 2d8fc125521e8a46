/*
 * Reads a scene's entries into actions, runs them when the event fires, and points them at the
 * copies when their object is copied. Targets, operations and arguments are resolved while
 * reading, so a bad entry fails there with its line.
 */
#include "engine/core/event.hpp"

#include <fmt/core.h>

namespace nw {

void Event::fire() const {
    // The loop walks a copy, so an operation may change the event's actions meanwhile.
    for (const Action& action : std::vector(actions_)) {
        if (!action.target) continue;
        // An operation is only ever stored with a component as target, which makes the cast valid.
        if (action.operation) {
            auto& component = static_cast<Component&>(*action.target);
            component.guarded(action.operation->name(), [&] { action.operation->run(component, action.argument); });
        } else {
            static_cast<Object&>(*action.target).set_active(std::get<bool>(action.argument));
        }
    }
    listeners_.emit();
}

void Codec<Event>::read(Event& event, const Data& data, const Linker& linker) {
    event.actions_.clear();
    if (data.is_scalar()) {
        event.actions_.push_back(read_action(data, linker));
        return;
    }
    for (const Data& item : data.items()) event.actions_.push_back(read_action(item, linker));
}

// `Door:Lock.open 3` splits into the component `Door:Lock`, the operation `open` and the argument
// `3`.
Event::Action Codec<Event>::read_action(const Data& data, const Linker& linker) {
    const std::string& text = data.text();
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) data.fail(fmt::format("expected Object:Component.operation, found '{}'", text));
    const std::string verb = text.substr(colon + 1);
    if (verb == "show" || verb == "hide") {
        return {&linker.object_named(data.with_text(text.substr(0, colon))), nullptr, verb == "show"};
    }

    // The search starts at the colon, so the object's name may contain dots.
    const std::size_t dot = text.find('.', colon);
    if (dot == std::string::npos) data.fail(fmt::format("expected Component.operation, found '{}'", verb));
    // Without a blank this is the text's length, and the argument becomes an empty node. Only the
    // first blank splits, so an argument may contain more.
    const std::size_t blank = std::min(text.find(' ', dot), text.size());
    const std::string name = text.substr(dot + 1, blank - dot - 1);
    const auto component = read_as<Ref<Component>>(data.with_text(text.substr(0, dot)), linker);
    const Operation* operation = component->type().find_operation(name);
    if (!operation) data.fail(fmt::format("unknown operation '{}' of {}", name, component->type().name()));
    const Data argument = blank < text.size() ? data.with_text(text.substr(blank + 1)) : data.without_value();
    return {component, operation, operation->read_argument(argument, linker)};
}

void Codec<Event>::redirect(Event& event, const Counterparts& counterparts) {
    event.listeners_ = {};  // They belong to the source; the copy's components add their own.
    for (Event::Action& action : event.actions_) {
        counterparts.redirect(action.target);
        // An object passed as argument needs the same treatment as the target.
        if (auto* object = std::get_if<Ref<Object>>(&action.argument)) counterparts.redirect(*object);
    }
}

}  // namespace nw
