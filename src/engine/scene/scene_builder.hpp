#pragma once

#include "engine/core/data.hpp"
#include "engine/core/object.hpp"

/// Turning expanded documents into dormant objects. A bad document throws a `DataFault` and touches nothing else.
namespace nw {

/// Makes each object of the map a child of `scene`.
void build_objects(Object& scene, const Data& objects);
/// Gives `object` the placement, components and children that are written for it.
void build_object(Object& object, const Data& written);

}  // namespace nw
