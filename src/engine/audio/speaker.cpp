/*
 * Plays clips through OpenAL, to a sound device or into memory. Speaker owns the device and the
 * context, which must be current before a Channel is made, since channels create their sources and
 * buffers in it. Each Channel::update sets the mix, collects the buffers that have been played and
 * refills at most one from the clip's reader. A channel that gets no more updates plays out what
 * it has queued.
 */
#include "engine/audio/speaker.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace nw {
namespace {

// For stereo at 44100 Hz this is 8192 frames, about 0.19 s, so a channel's six buffers hold about
// 1.1 s.
constexpr std::size_t kSamplesPerBuffer = 16384;
constexpr float kLowestPitch = 0.01F;

}  // namespace

std::unique_ptr<Speaker> Speaker::open(SoundOutput output) {
    if (output == SoundOutput::None) return nullptr;
    const bool to_memory = output == SoundOutput::Memory;
    ALCdevice* device = to_memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;

    // Pairs of attribute and value, ended by 0. They must agree with render(), which expects
    // stereo floats at kSampleRate.
    constexpr std::array<ALCint, 7> kMemoryFormat{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
    ALCcontext* context = alcCreateContext(device, to_memory ? kMemoryFormat.data() : nullptr);
    if (!context) {
        // No Speaker owns the device yet, so it has to be closed here.
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);  // The mixer works out loudness itself.
    return std::unique_ptr<Speaker>(new Speaker(device, context));
}

// The context must stop being current before it is destroyed, and the device can be closed only
// after its contexts are gone.
Speaker::~Speaker() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void Speaker::set_paused(bool paused) { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_); }

std::vector<float> Speaker::render(float seconds) {
    // Half a second is 22050 frames, which makes 44100 floats.
    const auto frames = static_cast<std::size_t>(seconds * kSampleRate);
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(frames));
    return samples;
}

Channel::Channel(const SoundClip& clip) : clip_(clip), reader_(clip.open()) {
    alGenSources(1, &source_);
    alGenBuffers(kBuffers, buffers_.data());
    idle_buffers_.assign(buffers_.begin(), buffers_.end());
    // Positions count from the listener, matching the listener-space direction in the mix.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
}

Channel::~Channel() {
    // The source goes first, because a buffer still queued on a source cannot be deleted.
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBuffers, buffers_.data());
}

void Channel::update(const Mix& mix) {
    alSourcef(source_, AL_GAIN, mix.gain);
    alSourcef(source_, AL_PITCH, std::max(mix.pitch, kLowestPitch));
    alSource3f(source_, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);  // OpenAL is right-handed.

    ALint state = 0;
    ALint played = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    // Each new slot receives the name of the buffer that was taken off the queue.
    for (; played > 0; --played) alSourceUnqueueBuffers(source_, 1, &idle_buffers_.emplace_back());

    // One buffer a frame is far more than is played in a frame, and spreads the cost of decoding.
    if (idle_buffers_.empty() || !fill(idle_buffers_.back(), mix.loop)) return;
    alSourceQueueBuffers(source_, 1, &idle_buffers_.back());
    idle_buffers_.pop_back();
    // Starts a new source, and restarts one that ran dry before this buffer was queued.
    if (state != AL_PLAYING) alSourcePlay(source_);
}

// A looping clip is repeated until the buffer is full: 5000 samples go in three times and then the
// first 1384, and the next call reads on from there. False means that nothing was read and the
// buffer stays idle.
bool Channel::fill(unsigned buffer, bool loop) {
    std::array<std::int16_t, kSamplesPerBuffer> samples;
    std::size_t count = reader_->read(samples);
    while (loop && count < samples.size()) {
        reader_->rewind();
        const std::size_t more = reader_->read(std::span(samples).subspan(count));
        // Without this, a reader that gives nothing even after a rewind would keep the loop
        // running for ever.
        if (more == 0) break;
        count += more;
    }
    if (count == 0) return false;
    alBufferData(buffer, clip_.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(count * sizeof(samples[0])), clip_.sample_rate());
    return true;
}

}  // namespace nw
