/*
 * Declares the registration function for animation components, needing only `Registry`'s name.
 */
#pragma once

namespace nw {

class Registry;

namespace animation {
void register_components(Registry& registry);
}

}  // namespace nw
