/*
 * Declares the call that enters navigation's components into a `Registry`.
 */
#pragma once

namespace nw {

class Registry;

namespace navigation {
void register_components(Registry& registry);
}

}  // namespace nw
