/*
 * Declares the one function that registers the localisation components.
 */
#pragma once

namespace nw {

class Registry;

namespace localisation {
void register_components(Registry& registry);
}

}  // namespace nw
