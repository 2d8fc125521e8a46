/*
 * Declares the registration of the render components, needing only a forward-declared registry.
 */
#pragma once

namespace nw {
class Registry;
}

namespace nw::render {

void register_components(Registry& registry);

}  // namespace nw::render
