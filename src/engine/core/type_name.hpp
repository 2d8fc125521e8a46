#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace nw {

/// Enumerators from 0 to below this are known by name. Specialise it for a longer enumeration.
template <class E>
inline constexpr int kEnumRange = 24;

namespace detail {

/// The last word of "... [with T = nw::Name]"; empty for a value that has no name, which reads "(E)7".
constexpr std::string_view last_identifier(std::string_view signature) {
    signature.remove_suffix(1);
    const std::size_t before = signature.find_last_of(" :)");
    return signature[before] == ')' ? std::string_view() : signature.substr(before + 1);
}

template <auto Value>
constexpr auto value_name() {
    return last_identifier(__PRETTY_FUNCTION__);
}

template <class E, int... Values>
constexpr auto enum_names(std::integer_sequence<int, Values...>) {
    return std::array<std::string_view, sizeof...(Values)>{value_name<static_cast<E>(Values)>()...};
}

}  // namespace detail

/// The name of a class as it is declared, without its namespace.
template <class T>
constexpr auto type_name() {
    return detail::last_identifier(__PRETTY_FUNCTION__);
}

/// The names of a scoped enumeration, by value.
template <class E>
inline constexpr auto kEnumNames = detail::enum_names<E>(std::make_integer_sequence<int, kEnumRange<E>>());

}  // namespace nw
