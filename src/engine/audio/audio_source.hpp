#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/resources.hpp"

namespace nw {

class Voice;

using Sound = Asset<SoundClip>;

/// Plays one clip at a time, and any number of one-shots over it. Hiding or disabling it stops them all.
/// What it reports follows the clips' lengths in unscaled time, with or without a sound card.
class AudioSource : public Component {
public:
    Sound clip;
    bool autoplay = false;  ///< Plays the clip whenever the source is enabled.
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
    bool positional = false;  ///< Heard from the object's place; the clip should be mono.
    float min_distance = 2;   ///< Full volume up to here...
    float max_distance = 20;  ///< ...and silence from here.

    static void describe(Schema<AudioSource>& schema);

    /// From the start. Does nothing without a clip, or on a hidden object.
    void play();
    /// Makes `sound` the clip and plays it.
    void play_clip(const Sound& sound);
    /// An unset sound is passed over.
    void play_one_shot(const Sound& sound, float volume_scale = 1);
    /// The clip and the one-shots.
    void stop();
    /// The clip or a one-shot.
    bool playing() const;
    /// Whether that sound is among what is playing.
    bool playing(const Sound& sound) const;

private:
    friend class Mixer;

    void on_enable() override;
    void on_disable() override;
    bool audible() const { return enabled() && object().shown(); }
    void add_voice(std::shared_ptr<Voice> voice);

    std::vector<std::shared_ptr<Voice>> voices_;
};

/// The ears of the scene, usually on the camera. Of several, the one enabled last hears.
class AudioListener : public Component {
    void on_enable() override;
    void on_disable() override;
};

/// A positional one-shot that needs no object, and so may outlast the one that made it.
void play_sound_at(const Sound& sound, Vec3 position, float volume = 1);

}  // namespace nw
