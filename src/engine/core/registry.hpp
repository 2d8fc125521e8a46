#pragma once

#include <typeindex>

#include "engine/core/schema.hpp"

namespace nw {

/// The component classes that scenes may use, by their class names.
class Registry {
public:
    template <class... Components>
    void add() {
        (add_as<Components>(type_name<Components>()), ...);
    }

    /// For a class whose name in scenes cannot be its name in C++.
    template <class T>
    void add_as(std::string_view name) {
        static_assert(std::derived_from<T, Component>);
        TypeInfo& info = declare(name, typeid(T), [] { return own(new T()); });
        Schema<T>(info).template inherit<T>();
    }

    const TypeInfo* find(std::string_view name) const;
    /// Throws for a class that is not registered.
    const TypeInfo& of(const std::type_info& type) const;

private:
    static std::shared_ptr<Component> own(Component* component);
    TypeInfo& declare(std::string_view name, const std::type_info& type, TypeInfo::Factory factory);

    std::unordered_map<std::string_view, const TypeInfo*> by_name_;
    std::unordered_map<std::type_index, const TypeInfo*> by_type_;
};

}  // namespace nw
