#pragma once

#include "engine/audio/audio_source.hpp"

namespace nw {

/// Plays the sound in place of whatever clip the source was playing.
inline void play_at_volume(AudioSource& source, const Sound& sound, float volume) {
    source.volume = volume;
    source.play_clip(sound);
}

/// Silences the source, one-shots and all, and then repeats the sound.
inline void restart_as_loop(AudioSource& source, const Sound& sound, float volume) {
    source.stop();
    source.loop = true;
    play_at_volume(source, sound, volume);
}

}  // namespace nw
