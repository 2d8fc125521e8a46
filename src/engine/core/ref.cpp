/*
 * Pairs a raw pointer with a weak one; the raw one stays set, which tells a destroyed target from
 * an unset one.
 */
#include "engine/core/ref.hpp"

#include <fmt/core.h>

#include "engine/core/fault.hpp"

namespace nw {

AnyRef::AnyRef(Entity* target) : target_(target) {
    if (target) lifetime_ = target->weak_from_this();
}

void AnyRef::throw_missing(std::string_view type) const {
    throw Fault(fmt::format("missing reference: the {} {}", type, target_ ? "has been destroyed" : "is not set"));
}

}  // namespace nw
