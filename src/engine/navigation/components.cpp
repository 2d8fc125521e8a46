/*
 * Enters `NavMesh` and `NavAgent` into the registry that the caller passes in.
 */
#include "engine/navigation/components.hpp"

#include "engine/core/registry.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/navigation/nav_mesh.hpp"

namespace nw::navigation {

void register_components(Registry& registry) { registry.add<NavMesh, NavAgent>(); }

}  // namespace nw::navigation
