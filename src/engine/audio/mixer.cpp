/*
 * Keeps voices on the game's clock and, when a speaker is open, feeds each audible one through a
 * channel. Each pass of prepare_drawing drops finished sources, advances the voices of the rest,
 * then the placed sounds, and last discards expired tails. The clock alone decides when a voice
 * ends, so playing lasts equally long with no sound device.
 */
#include "engine/audio/mixer.hpp"

#include "engine/core/log.hpp"

namespace nw {
namespace {

constexpr float kPlacedMinDistance = 2;
constexpr float kPlacedMaxDistance = 30;
constexpr double kTailTime = 0.3;  // The sound card runs a little behind the game.

}  // namespace

// The first call adds no time, so a new voice starts at zero. Later calls add the frame scaled by
// pitch: 0.02 s at pitch 2 adds 0.04 s. A negative pitch also moves the clock forward.
bool Voice::advance(Channel::Mix mix, bool has_speaker) {
    if (std::exchange(begun_, true)) played_ += unscaled_delta_time() * std::abs(mix.pitch);
    if (played_ >= sound->length()) {
        if (!mix.loop) return false;
        // The overshoot is kept so that loops stay in time: 2.03 s into a 2 s clip becomes 0.03 s.
        played_ = std::fmod(played_, sound->length());
    }
    mix.gain *= volume;
    if (mix.loop && mix.gain <= 0) {
        channel_.reset();  // A level has many loops, and most are out of earshot.
    } else if (has_speaker) {
        if (!channel_) channel_ = std::make_unique<Channel>(*sound);
        channel_->update(mix);
    }
    return true;
}

Mixer::Mixer(SoundOutput output) : speaker_(Speaker::open(output)) {
    if (!speaker_ && output != SoundOutput::None) log::notice("No sound device could be opened; the game is silent.");
}

void Mixer::watch(AudioSource& source) {
    // A source listed twice would have its voices advanced twice in each pass.
    if (std::find(sounding_.begin(), sounding_.end(), &source) == sounding_.end()) sounding_.emplace_back(&source);
}

void Mixer::play_at(const Sound& sound, Vec3 position, float volume) {
    placed_.push_back({Voice(sound, true, volume), position});
}

void Mixer::prepare_drawing() {
    std::erase_if(sounding_, [](const Ref<AudioSource>& source) { return !source || !source->playing(); });
    for (const Ref<AudioSource>& source : sounding_) advance(*source);
    // Voice has const members and cannot be assigned, so these live in lists, which erase without
    // shifting elements.
    placed_.remove_if([this](PlacedVoice& placed) {
        Channel::Mix mix = heard_from(placed.position, kPlacedMinDistance, kPlacedMaxDistance);
        mix.gain *= master_volume;
        return !advance(placed.voice, mix);
    });
    tails_.remove_if([](const Tail& tail) { return tail.until < game_time().unscaled_now; });
}

void Mixer::advance(AudioSource& source) {
    Channel::Mix mix;
    if (source.positional) mix = heard_from(source.object().position(), source.min_distance, source.max_distance);
    mix.gain *= source.mute ? 0 : clamp01(source.volume) * master_volume;
    mix.pitch = source.pitch;
    std::erase_if(source.voices_, [&](const auto& voice) {
        // A one-shot ends after one playing even on a looping source.
        mix.loop = source.loop && !voice->one_shot;
        return !advance(*voice, mix);
    });
}

bool Mixer::advance(Voice& voice, const Channel::Mix& mix) {
    if (voice.advance(mix, speaker_ != nullptr)) return true;
    // The tail holds the sound too, because a channel keeps only a reference to its clip.
    if (speaker_) tails_.push_back({voice.sound, voice.take_tail(), game_time().unscaled_now + kTailTime});
    return false;
}

// With no listener the mix stays at full gain and centred; with several, the last one added hears.
// For limits 2 and 30 and a distance of 16, reach is 14 / 28 = 0.5 and the gain is 2 / 16 * 0.75,
// about 0.094. If the maximum is not above the minimum, everything past the minimum is silent.
Channel::Mix Mixer::heard_from(Vec3 position, float min_distance, float max_distance) const {
    Channel::Mix mix;
    if (listeners_.empty()) return mix;
    const Object& ears = listeners_.back()->object();
    mix.direction = glm::conjugate(ears.rotation()) * (position - ears.position());
    const float distance = glm::length(mix.direction);
    if (distance > min_distance) {
        // Falls with distance as a real sound does, and is eased the rest of the way to silence.
        const float reach = max_distance > min_distance ? (distance - min_distance) / (max_distance - min_distance) : 1;
        mix.gain = min_distance / distance * clamp01(1 - reach * reach);
    }
    return mix;
}

void Mixer::on_app_pause(bool paused) {
    if (speaker_) speaker_->set_paused(paused);
}

}  // namespace nw
