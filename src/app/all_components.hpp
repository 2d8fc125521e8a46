/*
 * Declares the single call that fills a registry with component types.
 */
#pragma once

namespace nw {

class Registry;

void register_all_components(Registry& registry);

}  // namespace nw
