/*
 * Files component types under both their scene name and their C++ type, for lookups from either
 * side.
 */
#include "engine/core/registry.hpp"

#include <deque>

#include <fmt/core.h>

namespace nw {

std::shared_ptr<Component> Registry::own(Component* component) { return std::shared_ptr<Component>(component); }

TypeInfo& Registry::declare(std::string_view name, const std::type_info& type, TypeInfo::Factory factory) {
    static std::deque<TypeInfo> storage;  // A held component may outlive its world, and still names its type.
    // A deque does not move its elements when it grows at the end, so the pointers in both maps
    // stay valid.
    TypeInfo& info = storage.emplace_back(name, factory);
    // The map keeps only a view of the name, whose characters must outlive the registry.
    if (!by_name_.emplace(name, &info).second) throw std::logic_error(fmt::format("{} is registered twice", name));
    by_type_.emplace(type, &info);
    return info;
}

const TypeInfo* Registry::find(std::string_view name) const {
    const auto found = by_name_.find(name);
    return found == by_name_.end() ? nullptr : found->second;
}

const TypeInfo& Registry::of(const std::type_info& type) const {
    const auto found = by_type_.find(type);
    if (found == by_type_.end()) throw Fault(fmt::format("the component {} is not registered", type.name()));
    return *found->second;
}

}  // namespace nw
