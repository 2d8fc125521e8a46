/*
 * Declares the audio registration call; a forward declaration of Registry is enough for it.
 */
#pragma once

namespace nw {

class Registry;

namespace audio {
void register_components(Registry& registry);
}

}  // namespace nw
