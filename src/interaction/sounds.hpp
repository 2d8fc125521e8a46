#pragma once

#include "engine/audio/audio_source.hpp"

namespace nw {

/// Plays the sound in place of whatever clip the source was playing.
inline void play_at_volume(AudioSource& source, const Sound& sound, float volume) {
    source.volume = volume;
    source.play_clip(sound);
}

}  // namespace nw
