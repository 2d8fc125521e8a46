/*
 * Registers the animation component types, `Animation` and `Animator`, with the registry it is
 * given.
 */
#include "engine/animation/components.hpp"

#include "engine/animation/animation.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/registry.hpp"

namespace nw::animation {

void register_components(Registry& registry) { registry.add<Animation, Animator>(); }

}  // namespace nw::animation
