#pragma once

#include "engine/audio/audio_source.hpp"

namespace nw {

/// The base of items that make one of their sounds when they are used.
class SoundingItem : public Component {
public:
    bool isPlaying = false;  ///< As of its last update.
    float AudioVolume = 0;
    Ref<AudioSource> SourceAudio;
    List<Sound> Sounds;  ///< At least one.

    static void describe(Schema<SoundingItem>& schema);

    void PlaySound();

private:
    void on_update() override { isPlaying = SourceAudio->playing(); }
};

/// Something that only sounds, such as a radio.
class Grel_PlayableAudio : public SoundingItem {};

}  // namespace nw
