/*
 * Declares the one call that registers the interaction components.
 */
#pragma once

namespace nw {

class Registry;

namespace interaction {
void register_components(Registry& registry);
}

}  // namespace nw
