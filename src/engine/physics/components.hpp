/*
 * Lets callers register the physics components without including their headers.
 */
#pragma once

namespace nw {

class Registry;

namespace physics {
void register_components(Registry& registry);
}

}  // namespace nw
