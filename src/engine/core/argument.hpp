#pragma once

#include <string>
#include <variant>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace nw {

class Object;

/// What a message, a button or a call by name may pass to an operation. One that takes nothing ignores it.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Vec3, Ref<Object>>;

}  // namespace nw
