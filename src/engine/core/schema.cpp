/*
 * Splits the name lists that MEMBERS produces and reports mismatched arguments.
 */
#include "engine/core/schema.hpp"

#include <fmt/core.h>

namespace nw::detail {

// At least one name must be left. From "speed, target" it returns "speed" and leaves ", target",
// whose separators the next call skips.
std::string_view take_name(std::string_view& names) {
    constexpr std::string_view kSeparators = ", ";
    names.remove_prefix(names.find_first_not_of(kSeparators));
    const std::string_view name = names.substr(0, names.find_first_of(kSeparators));
    names.remove_prefix(name.size());
    return name;
}

void throw_wrong_argument(std::string_view operation) {
    throw Fault(fmt::format("{} was given the wrong kind of argument", operation));
}

}  // namespace nw::detail
