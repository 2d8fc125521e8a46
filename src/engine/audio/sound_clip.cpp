/*
 * Loads sound files and hands out readers over their 16-bit samples. Loading opens a decoder on
 * the file's bytes, checks the format and length, and then keeps either the decoded samples or the
 * encoded bytes. Which of the two is filled later decides the reader that open() returns. Both
 * readers only view the clip's memory, and each has its own position, so several channels can play
 * one clip at once.
 */
#include "engine/audio/sound_clip.hpp"

#include <algorithm>
#include <cstring>
#include <mutex>

#include <sndfile.h>

#include "engine/core/resources.hpp"

namespace nw {
namespace {

constexpr float kLongestDecoded = 4;  // Seconds.
constexpr float kLongestClip = 3600;

/// Decodes a file that is in memory.
class Decoder final : public SoundClip::Reader {
public:
    // The bytes are viewed, not copied, and must outlive the decoder. The library is given this
    // object's address for its callbacks, which is why a decoder cannot be copied.
    explicit Decoder(std::string_view bytes) : bytes_(bytes) {
        static SF_VIRTUAL_IO io{size, seek, fetch, nullptr, tell};
        static std::mutex opening;  // The library keeps the outcome of opening in a global.
        const std::scoped_lock hold(opening);
        file_ = sf_open_virtual(&io, SFM_READ, &info_, this);
        if (!file_) throw Fault("not a sound file that can be played");
        // Samples beyond the 16-bit range are held at its limits instead of wrapping round to the
        // opposite sign.
        sf_command(file_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() override { sf_close(file_); }

    const SF_INFO& info() const { return info_; }
    // Counts single samples, not frames, so for stereo the span's size must be even.
    std::size_t read(std::span<std::int16_t> samples) override {
        return static_cast<std::size_t>(sf_read_short(file_, samples.data(), std::ssize(samples)));
    }
    void rewind() override { sf_seek(file_, 0, SEEK_SET); }

private:
    static Decoder& self(void* decoder) { return *static_cast<Decoder*>(decoder); }
    static sf_count_t size(void* decoder) { return std::ssize(self(decoder).bytes_); }
    static sf_count_t tell(void* decoder) { return self(decoder).offset_; }
    static sf_count_t seek(sf_count_t offset, int from, void* decoder) {
        const sf_count_t origin = from == SEEK_SET ? 0 : from == SEEK_CUR ? tell(decoder) : size(decoder);
        // The result stays within the file: in 1000 bytes, moving 200 on from 900 is cut to 100
        // and ends at 1000.
        return self(decoder).offset_ = origin + std::clamp(offset, -origin, size(decoder) - origin);
    }
    static sf_count_t fetch(void* into, sf_count_t wanted, void* decoder) {
        // Near the end only the remaining bytes are given, and at the end 0.
        const sf_count_t count = std::clamp<sf_count_t>(wanted, 0, size(decoder) - tell(decoder));
        std::memcpy(into, self(decoder).bytes_.data() + tell(decoder), count);
        self(decoder).offset_ += count;
        return count;
    }

    std::string_view bytes_;
    sf_count_t offset_ = 0;
    SF_INFO info_{};
    SNDFILE* file_ = nullptr;
};

class SampleReader final : public SoundClip::Reader {
public:
    explicit SampleReader(std::span<const std::int16_t> samples) : all_(samples), rest_(samples) {}

    std::size_t read(std::span<std::int16_t> samples) override {
        const std::size_t count = std::min(samples.size(), rest_.size());
        std::ranges::copy(rest_.first(count), samples.begin());
        // The unread part shrinks from the front, so once it is empty every read returns 0 until a
        // rewind.
        rest_ = rest_.subspan(count);
        return count;
    }
    void rewind() override { rest_ = all_; }

private:
    std::span<const std::int16_t> all_;
    std::span<const std::int16_t> rest_;
};

}  // namespace

std::shared_ptr<SoundClip> SoundClip::load(const std::string& path) {
    const std::string bytes = resources().read(path);
    Decoder decoder(bytes);
    const SF_INFO& info = decoder.info();

    auto clip = std::make_shared<SoundClip>();
    clip->name_ = std::filesystem::path(path).stem();
    clip->channels_ = info.channels;
    clip->sample_rate_ = info.samplerate;
    clip->length_ = static_cast<float>(info.frames) / static_cast<float>(info.samplerate);
    if (info.channels > 2) throw Fault("a sound is mono or stereo");
    // Written as a negation so that a length that is not a number is refused too. It comes before
    // the resize below, which needs a positive frame count.
    if (!(clip->length_ > 0 && clip->length_ < kLongestClip)) throw Fault("the sound is empty or cut short");

    // A clip of exactly 4 seconds is still decoded; in stereo at 44100 Hz that takes 4 * 44100 * 2
    // samples of 2 bytes, about 706 kB.
    if (clip->length_ > kLongestDecoded) {
        clip->encoded_ = bytes;
    } else {
        clip->samples_.resize(info.frames * info.channels);
        if (decoder.read(clip->samples_) != clip->samples_.size()) throw Fault("the sound is cut short");
    }
    return clip;
}

std::unique_ptr<SoundClip::Reader> SoundClip::open() const {
    if (encoded_.empty()) return std::make_unique<SampleReader>(samples_);
    return std::make_unique<Decoder>(encoded_);
}

}  // namespace nw
