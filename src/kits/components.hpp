/*
 * Declares the call that registers the kits' components.
 */
#pragma once

namespace nw {

class Registry;

namespace kits {
void register_components(Registry& registry);
}

}  // namespace nw
