/*
 * Raises the fault for a `List` index out of range, such as 3 in a list of 3.
 */
#include "engine/core/fault.hpp"

#include <fmt/core.h>

#include "engine/core/list.hpp"

namespace nw {

void throw_bad_index(std::ptrdiff_t index, std::size_t size) {
    throw Fault(fmt::format("index {} is outside a list of {}", index, size));
}

}  // namespace nw
