#include "app/all_components.hpp"

#include "engine/audio/components.hpp"
#include "ingame/components.hpp"
#include "localisation/components.hpp"

namespace nw {

void register_all_components(Registry& registry) {
    audio::register_components(registry);
    ingame::register_components(registry);
    localisation::register_components(registry);
}

}  // namespace nw
