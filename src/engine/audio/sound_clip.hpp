#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace nw {

/// A sound file, mono or stereo. A short one is decoded as it loads; a long one as it plays.
class SoundClip {
public:
    /// Gives the clip's interleaved samples from its start. The clip must outlive it.
    class Reader {
    public:
        virtual ~Reader() = default;
        /// How many samples were written; 0 at the end.
        virtual std::size_t read(std::span<std::int16_t> samples) = 0;
        virtual void rewind() = 0;
    };

    static std::shared_ptr<SoundClip> load(const std::string& path);

    /// The file's name without its folder and ending.
    const std::string& name() const { return name_; }
    /// In seconds.
    float length() const { return length_; }
    int channels() const { return channels_; }
    int sample_rate() const { return sample_rate_; }
    std::unique_ptr<Reader> open() const;

private:
    std::string name_;
    float length_ = 0;
    int channels_ = 0;
    int sample_rate_ = 0;
    std::vector<std::int16_t> samples_;
    std::string encoded_;  ///< The file itself, when it is streamed.
};

}  // namespace nw
