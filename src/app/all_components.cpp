/*
 * Fills one registry with the component types of the engine, the game and its services, handing it
 * to each module's own registration function in turn. It is a flat list of calls that catches
 * nothing, so a throw leaves the modules after it unregistered.
 */
#include "app/all_components.hpp"

#include "engine/animation/components.hpp"
#include "engine/audio/components.hpp"
#include "engine/navigation/components.hpp"
#include "engine/physics/components.hpp"
#include "engine/physics2d/components.hpp"
#include "engine/render/components.hpp"
#include "engine/ui/components.hpp"
#include "engine/video/components.hpp"
#include "extras/components.hpp"
#include "frontend/components.hpp"
#include "ingame/components.hpp"
#include "interaction/components.hpp"
#include "kits/components.hpp"
#include "localisation/components.hpp"
#include "services/components.hpp"

namespace nw {

// A new module needs both its include and its call in this list. `Game` runs this before it adds
// its systems or loads a scene.
void register_all_components(Registry& registry) {
    animation::register_components(registry);
    audio::register_components(registry);
    navigation::register_components(registry);
    physics::register_components(registry);
    physics2d::register_components(registry);
    ui::register_components(registry);
    video::register_components(registry);
    render::register_components(registry);
    kits::register_components(registry);
    ingame::register_components(registry);
    localisation::register_components(registry);
    interaction::register_components(registry);
    frontend::register_components(registry);
    extras::register_components(registry);
    services::register_components(registry);
}

}  // namespace nw
