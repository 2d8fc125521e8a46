/*
 * Declares the single entry point for registering the in-game components.
 */
#pragma once

namespace nw {

class Registry;

namespace ingame {
void register_components(Registry& registry);
}

}  // namespace nw
