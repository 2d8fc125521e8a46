/*
 * Declares the registration of components, with `Registry` only forward-declared.
 */
#pragma once

namespace nw {

class Registry;

namespace services {
void register_components(Registry& registry);
}

}  // namespace nw
