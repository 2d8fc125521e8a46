#pragma once

#include <list>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/speaker.hpp"
#include "engine/core/system.hpp"

namespace nw {

/// One playing of a clip. Its clock is the game's, so the logic never has to ask the sound card.
class Voice {
public:
    Voice(Sound clip, bool is_one_shot, float scale) : sound(std::move(clip)), one_shot(is_one_shot), volume(scale) {}

    /// Moves on by one frame. False once the clip is over.
    bool advance(Channel::Mix mix, bool has_speaker);
    /// What is left in the sound card when the clock says that the clip is over.
    std::unique_ptr<Channel> take_tail() { return std::move(channel_); }

    const Sound sound;
    const bool one_shot;
    const float volume;

private:
    float played_ = 0;
    bool begun_ = false;
    std::unique_ptr<Channel> channel_;
};

/// Keeps the voices' time and hands them to the speaker, if there is one.
class Mixer : public System {
public:
    explicit Mixer(SoundOutput output);

    float master_volume = 1;

    /// For an output to memory: the next seconds of sound, as interleaved stereo.
    std::vector<float> render(float seconds) { return speaker_->render(seconds); }

    void watch(AudioSource& source);
    void play_at(const Sound& sound, Vec3 position, float volume);
    void add_listener(AudioListener& listener) { listeners_.push_back(&listener); }
    void remove_listener(AudioListener& listener) { std::erase(listeners_, &listener); }

private:
    struct PlacedVoice {
        Voice voice;
        Vec3 position;
    };
    struct Tail {
        Sound sound;
        std::unique_ptr<Channel> channel;
        double until;
    };

    void prepare_drawing() override;
    void on_scene_loaded() override { placed_.clear(); }
    void on_app_pause(bool paused) override;
    void advance(AudioSource& source);
    bool advance(Voice& voice, const Channel::Mix& mix);
    Channel::Mix heard_from(Vec3 position, float min_distance, float max_distance) const;

    std::unique_ptr<Speaker> speaker_;
    std::vector<Ref<AudioSource>> sounding_;
    std::list<PlacedVoice> placed_;
    std::list<Tail> tails_;
    std::vector<AudioListener*> listeners_;
};

inline Mixer& mixer() { return system_of<Mixer>(); }

}  // namespace nw
