/*
 * Declares the one call that registers the front end's components.
 */
#pragma once

namespace nw {

class Registry;

namespace frontend {
void register_components(Registry& registry);
}

}  // namespace nw
