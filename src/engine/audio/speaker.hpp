#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/sound_clip.hpp"
#include "engine/core/math.hpp"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace nw {

enum class SoundOutput {
    None,
    Device,
    Memory,  ///< Rendered on request, for tests.
};

/// The open OpenAL device.
class Speaker {
public:
    static constexpr int kSampleRate = 44100;

    /// Null when there is no such output.
    static std::unique_ptr<Speaker> open(SoundOutput output);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    void set_paused(bool paused);
    /// Interleaved stereo, from an output to memory.
    std::vector<float> render(float seconds);

private:
    Speaker(ALCdevice_struct* device, ALCcontext_struct* context) : device_(device), context_(context) {}

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
};

/// One clip on its way to the speaker, fed a little at a time. It sounds from its first update until it is destroyed.
class Channel {
public:
    struct Mix {
        float gain = 1;
        float pitch = 1;
        Vec3 direction{0};  ///< From the listener, in the listener's space; zero is in both ears.
        bool loop = false;
    };

    explicit Channel(const SoundClip& clip);
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    void update(const Mix& mix);

private:
    static constexpr int kBuffers = 6;

    bool fill(unsigned buffer, bool loop);

    const SoundClip& clip_;
    std::unique_ptr<SoundClip::Reader> reader_;
    unsigned source_ = 0;
    std::array<unsigned, kBuffers> buffers_{};
    std::vector<unsigned> idle_buffers_;
};

}  // namespace nw
