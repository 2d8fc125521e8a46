/*
 * Adds the audio source and listener component types to a given registry.
 */
#include "engine/audio/components.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/registry.hpp"

void nw::audio::register_components(Registry& registry) { registry.add<AudioSource, AudioListener>(); }
