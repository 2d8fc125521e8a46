/*
 * Declares the registration of the 2D physics components, needing only a forward-declared
 * registry.
 */
#pragma once

namespace nw {

class Registry;

namespace physics2d {
void register_components(Registry& registry);
}

}  // namespace nw
