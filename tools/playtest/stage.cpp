/*
 * Turns the names in a script into objects, components and fields. A name without a colon is
 * searched for among the objects; one with a colon is a member, which `object` and `component`
 * follow by calling each other until a plain name is left. Spawned objects that have not joined
 * the world are kept here and found first.
 */
#include "playtest/stage.hpp"

#include <fmt/core.h>

#include "engine/core/component.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/scenes.hpp"
#include "playtest/words.hpp"

namespace nw::playtest {
namespace {

// Goes depth first: an object, then all below it, then its next sibling. The first match in that
// order wins.
Object* first_match(const std::vector<std::shared_ptr<Object>>& objects, const std::string& name) {
    for (const auto& object : objects) {
        if (object->path_ends_with(name)) return object.get();
        if (Object* below = first_match(object->children(), name)) return below;
    }
    return nullptr;
}

/// Where the colon and the dot of `OBJECT:Component.member` are. The OBJECT may be a member itself.
std::pair<std::size_t, std::size_t> separators(const std::string& member) {
    // The last colon splits, so in `Door:Lock.pad:Dial.rounds` the OBJECT is `Door:Lock.pad`. The
    // dot is sought from there on, which lets object names contain dots. Without a colon the
    // search starts past the end and finds none, so one check covers both mistakes.
    const std::size_t colon = member.rfind(':');
    const std::size_t dot = member.find('.', colon);
    if (dot == std::string::npos) throw Failure(fmt::format("expected OBJECT:Component.member, found '{}'", member));
    return {colon, dot};
}

}  // namespace

Object* Stage::find_object(const std::string& name) const {
    if (Object* waiting = first_match(waiting_, name)) return waiting;
    if (const Ref<Object> shown = find(name)) return shown.get();
    // The walk through the whole tree comes last, for objects that `find` does not give.
    return first_match(root_objects(), name);
}

Object& Stage::object(const std::string& name) const {
    if (name.find(':') == std::string::npos) {
        Object* found = find_object(name);
        if (!found) throw UnknownObject(fmt::format("unknown object '{}'", name));
        return *found;
    }
    const Slot slot = field(name);
    const AnyRef* reference = slot.type->reference(slot.value);
    if (!reference || !*reference) throw Failure(fmt::format("{} refers to no object", name));
    // A reference may point to a component, which stands for the object that it is on.
    auto* component = dynamic_cast<Component*>(reference->entity());
    return component ? component->object() : static_cast<Object&>(*reference->entity());
}

Component& Stage::component(const std::string& member) const {
    const auto [colon, dot] = separators(member);
    const Object& owner = object(member.substr(0, colon));
    const std::string type = member.substr(colon + 1, dot - colon - 1);
    for (const auto& component : owner.components()) {
        if (component->type().name() == type) return *component;
    }
    throw Failure(fmt::format("'{}' has no component '{}'", owner.path(), type));
}

std::string Stage::member_name(const std::string& member) { return member.substr(separators(member).second + 1); }

Slot Stage::field(const std::string& member, bool may_append) const {
    Component& owner = component(member);
    const std::string name = member_name(member);
    const std::size_t bracket = name.find('[');
    const Field* field = owner.type().find_field(name.substr(0, bracket));
    if (!field) throw Failure(fmt::format("unknown field '{}' of {}", name, owner.type().name()));
    const Slot slot = field->in(&owner);
    if (bracket == std::string::npos) return slot;
    // For `slots[2]` the bracket is at 5 and the size is 8, so one character is cut out: `2`.
    return slot.type->element(slot.value, Words(name.substr(bracket + 1, name.size() - bracket - 2)).integer(),
                              may_append);
}

// The reference stays good when the list grows, since the list holds pointers and not the objects.
Object& Stage::spawn_waiting(const std::string& name) { return *waiting_.emplace_back(Object::make(name)); }

void Stage::admit_waiting() {
    // The list is emptied before the call, so no object can be admitted twice.
    if (!waiting_.empty()) world().admit(std::exchange(waiting_, {}));
}

Object& Stage::object_named(const Data& name) const {
    return name.text().ends_with(".yaml") ? scenes().template_in(name.text()) : object(name.text());
}

}  // namespace nw::playtest
