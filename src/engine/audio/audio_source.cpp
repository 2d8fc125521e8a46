/*
 * Starts and stops the voices of a source and connects sources and listeners to the mixer. The
 * clip has at most one voice, while one-shots pile up beside it. Each new voice is stored and the
 * mixer is told to watch the source.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/mixer.hpp"
#include "engine/core/schema.hpp"

namespace nw {

void AudioSource::describe(Schema<AudioSource>& schema) {
    schema.add(MEMBERS(clip, autoplay, loop, mute, volume, pitch, positional, min_distance, max_distance));
    schema.add(MEMBERS(play, stop));
}

void AudioSource::play() {
    // Ends the clip's previous voice even if no new one follows, and leaves one-shots playing.
    std::erase_if(voices_, [](const auto& voice) { return !voice->one_shot; });
    if (clip && audible()) add_voice(std::make_shared<Voice>(clip, false, 1.0F));
}

void AudioSource::play_clip(const Sound& sound) {
    clip = sound;
    play();
}

void AudioSource::play_one_shot(const Sound& sound, float volume_scale) {
    // Unlike `play`, this removes no voice, so the same sound can overlap itself.
    if (sound && audible()) add_voice(std::make_shared<Voice>(sound, true, volume_scale));
}

void AudioSource::add_voice(std::shared_ptr<Voice> voice) {
    voices_.push_back(std::move(voice));
    mixer().watch(*this);
}

void AudioSource::stop() { voices_.clear(); }

bool AudioSource::playing() const { return !voices_.empty(); }

bool AudioSource::playing(const Sound& sound) const {
    // Compares with what each voice was started with, so changing `clip` afterwards does not alter
    // the answer.
    return std::ranges::any_of(voices_, [&](const auto& voice) { return voice->sound == sound; });
}

void AudioSource::on_enable() {
    if (autoplay) play();
}

void AudioSource::on_disable() { stop(); }

void AudioListener::on_enable() { mixer().add_listener(*this); }
void AudioListener::on_disable() { mixer().remove_listener(*this); }

void play_sound_at(const Sound& sound, Vec3 position, float volume) {
    if (sound) mixer().play_at(sound, position, volume);
}

}  // namespace nw
