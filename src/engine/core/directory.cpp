/*
 * Finds objects by name, path or tag through two indexes. Each group is sorted by `order_`, so the
 * first match is the one with the lowest order.
 */
#include "engine/core/directory.hpp"

#include <fmt/core.h>

#include "engine/core/fault.hpp"
#include "engine/core/world.hpp"

namespace nw {

void Directory::add(Object& object) {
    names_[object.name()].emplace(object.order_, &object);
    tags_[object.tag()].emplace(object.order_, &object);
}

// The object must have been added, and its name, tag and order must be unchanged since: the groups
// are looked up by them without a check.
void Directory::remove(const Object& object) {
    const auto remove_from = [&](Index& index, const std::string& key) {
        const auto group = index.find(key);
        group->second.erase(object.order_);
        if (group->second.empty()) index.erase(group);
    };
    remove_from(names_, object.name());
    remove_from(tags_, object.tag());
}

// An unknown key gives a shared empty group, so callers can loop without a test.
const Directory::Group& Directory::lookup(const Index& index, std::string_view key) {
    static const Group none;
    const auto found = index.find(key);
    return found == index.end() ? none : found->second;
}

Ref<Object> find(std::string_view name_or_path) {
    // For `Town/Inn/Door` this is `Door`. Without a slash `rfind` gives `npos`, which wraps to 0
    // when 1 is added, and the whole text is the name.
    const std::string_view name = name_or_path.substr(name_or_path.rfind('/') + 1);
    for (const auto& [order, object] : world().directory().named(name)) {
        if (object->path_ends_with(name_or_path)) return object;
    }
    return {};
}

Object& require(std::string_view name_or_path) {
    const Ref<Object> object = find(name_or_path);
    if (!object) throw Fault(fmt::format("missing reference: no shown object is named '{}'", name_or_path));
    return *object;
}

Ref<Object> find_tagged(std::string_view tag) {
    const Directory::Group& group = world().directory().tagged(tag);
    return group.empty() ? nullptr : group.begin()->second;
}

List<Ref<Object>> find_all_tagged(std::string_view tag) {
    List<Ref<Object>> objects;
    for (const auto& [order, object] : world().directory().tagged(tag)) objects.emplace_back(object);
    return objects;
}

}  // namespace nw
