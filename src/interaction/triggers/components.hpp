/*
 * Declares the function that takes a registry for the trigger components.
 */
#pragma once

namespace nw {

class Registry;

namespace interaction::triggers {
void register_components(Registry& registry);
}

}  // namespace nw
