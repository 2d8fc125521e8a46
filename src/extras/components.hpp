/*
 * Declares the one call that registers the extra components.
 */
#pragma once

namespace nw {

class Registry;

namespace extras {
void register_components(Registry& registry);
}

}  // namespace nw
