#pragma once

#include <type_traits>

#include "engine/core/codec.hpp"

/// Names members of the class that `schema` describes: `schema.add(MEMBERS(speed, target, Open))`.
#define MEMBERS(...) #__VA_ARGS__ NW_RESCAN(NW_MEMBER_POINTERS(__VA_ARGS__))

// The preprocessor has no loop: each rescan turns one more name into a pointer, and these allow some eighty.
#define NW_MEMBER_POINTERS(name, ...) \
    , &std::remove_reference_t<decltype(schema)>::Owner::name __VA_OPT__(NW_MORE_POINTERS NW_PARENTHESES(__VA_ARGS__))
#define NW_MORE_POINTERS() NW_MEMBER_POINTERS
#define NW_PARENTHESES ()
#define NW_RESCAN(...) NW_RESCAN_16(NW_RESCAN_16(NW_RESCAN_16(NW_RESCAN_16(__VA_ARGS__))))
#define NW_RESCAN_16(...) NW_RESCAN_4(NW_RESCAN_4(NW_RESCAN_4(NW_RESCAN_4(__VA_ARGS__))))
#define NW_RESCAN_4(...) NW_RESCAN_1(NW_RESCAN_1(NW_RESCAN_1(NW_RESCAN_1(__VA_ARGS__))))
#define NW_RESCAN_1(...) __VA_ARGS__

namespace nw {
namespace detail {

/// Takes the first name off "a, b, c".
std::string_view take_name(std::string_view& names);
[[noreturn]] void throw_wrong_argument(std::string_view operation);

template <class Owner, class T>
struct MemberAccess final : Field::Access {
    explicit MemberAccess(T Owner::*pointer) : member(pointer) {}
    void* in(void* owner) const override { return &(static_cast<Owner*>(owner)->*member); }
    T Owner::*member;
};

template <class T>
struct StaticAccess final : Field::Access {
    explicit StaticAccess(T* pointer) : member(pointer) {}
    void* in(void*) const override { return member; }
    T* member;
};

template <class Function, class Result, class... Parameter>
class BoundOperation final : public Operation {
    static_assert(sizeof...(Parameter) <= 1, "an operation takes at most one argument");

public:
    BoundOperation(std::string_view name, Function function) : Operation(name), function_(function) {}

    void run(Component& component, [[maybe_unused]] const Argument& argument) const override {
        if constexpr (std::same_as<Result, Routine>) {
            component.start(invoke(component, unpack<std::decay_t<Parameter>>(argument)...));
        } else {
            invoke(component, unpack<std::decay_t<Parameter>>(argument)...);
        }
    }

    Argument read_argument(const Data& data, [[maybe_unused]] const Linker& linker) const override {
        if (sizeof...(Parameter) == 0 && !data.is_nothing()) data.fail(std::string(name()) + " takes no argument");
        return Argument(read_as<std::decay_t<Parameter>>(data, linker)...);
    }

private:
    Result invoke([[maybe_unused]] Component& component, std::decay_t<Parameter>... value) const {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return (component.*function_)(value...);
        } else {
            return function_(value...);
        }
    }

    template <class T>
    T unpack(const Argument& argument) const {
        if constexpr (std::same_as<T, float>) {
            if (const int* whole = std::get_if<int>(&argument)) return static_cast<float>(*whole);
        }
        if (const T* value = std::get_if<T>(&argument)) return *value;
        throw_wrong_argument(name());
    }

    Function function_;
};

}  // namespace detail

/// Collects what scenes, buttons, messages, calls by name, copies and playtest may reach in a class:
///
///     void Door::describe(Schema<Door>& schema) {
///         schema.add(MEMBERS(locked, key, open_sound));
///         schema.add(MEMBERS(Open, Close_Wait));
///     }
///
/// A field needs a `Codec`. An operation takes nothing or one kind of `Argument`, and may be a routine.
template <class T>
class Schema {
public:
    using Owner = T;

    explicit Schema(TypeInfo& info) : info_(info) {}

    template <class... Pointers>
    void add(std::string_view names, Pointers... members) {
        (add_as(detail::take_name(names), members), ...);
    }

    /// Takes over a base class's members. A subclass without a `describe` of its own has them anyway.
    template <class Base>
    void inherit() {
        static_assert(std::derived_from<T, Base>);
        describe_with(&Base::describe);
    }

    /// Adds one member under a name that is not its own.
    template <class Value, class Class>
    void add_as(std::string_view name, Value Class::*member) requires(!std::is_function_v<Value>) {
        using Access = detail::MemberAccess<Root, Value>;
        info_.add(Field(name, field_type<Value>(), std::make_unique<Access>(rooted(member))));
    }
    template <class Value>
    void add_as(std::string_view name, Value* member) requires(!std::is_function_v<Value>) {
        info_.add(Field(name, field_type<Value>(), std::make_unique<detail::StaticAccess<Value>>(member)));
    }
    template <class Result, class Class, class... Parameter>
    void add_as(std::string_view name, Result (Class::*function)(Parameter...)) {
        add_operation<Result, Parameter...>(name, rooted(function));
    }
    template <class Result, class Class, class... Parameter>
    void add_as(std::string_view name, Result (Class::*function)(Parameter...) const) {
        add_operation<Result, Parameter...>(name, rooted(function));
    }
    template <class Result, class... Parameter>
    void add_as(std::string_view name, Result (*function)(Parameter...)) {
        add_operation<Result, Parameter...>(name, function);
    }

private:
    /// Members of all components are reached through `Component`, so that their code is shared between classes.
    using Root = std::conditional_t<std::derived_from<T, Component>, Component, T>;

    template <class Member, class Class>
    static Member Root::*rooted(Member Class::*member) {
        return static_cast<Member Root::*>(static_cast<Member T::*>(member));
    }

    template <class Result, class... Parameter, class Function>
    void add_operation(std::string_view name, Function function) {
        info_.add(std::make_unique<detail::BoundOperation<Function, Result, Parameter...>>(name, function));
    }

    template <class Describer>
    void describe_with(void (*describe)(Schema<Describer>&)) {
        Schema<Describer> schema(info_);
        describe(schema);
    }

    TypeInfo& info_;
};

/// A plain struct with a `describe` is written in scenes as a map of its fields.
template <class T>  // clang-format off
requires(!std::derived_from<T, Component> && requires(Schema<T>& schema) { T::describe(schema); })
struct Codec<T> {  // clang-format on
    static const TypeInfo& info() {
        static const TypeInfo described = [] {
            TypeInfo type(type_name<T>());
            Schema<T>(type).template inherit<T>();
            return type;
        }();
        return described;
    }

    static bool holds_references() { return info().holds_references(); }
    static void read(T& record, const Data& data, const Linker& linker) { info().read(&record, data, linker); }
    static void list_assets(const Data& data, AssetRequests& requests) { info().list_assets(data, requests); }
    static void redirect(T& record, const Counterparts& counterparts) { info().redirect(&record, counterparts); }
};

}  // namespace nw
