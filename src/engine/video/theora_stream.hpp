#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/image.hpp"

namespace nw {

/// The picture of an Ogg Theora file, decoded on demand. Other streams in the file are ignored.
class TheoraStream {
public:
    /// Throws std::runtime_error, naming the file, when it is missing or holds no playable video.
    explicit TheoraStream(const std::filesystem::path& file);
    ~TheoraStream();

    /// The file ends before the video does, as a file that was not copied whole. It plays to where it breaks off.
    bool cut_short() const;
    double duration() const;

    /// Decodes on to that time. True when the picture has changed.
    bool advance_to(double seconds);
    /// The picture at the time reached.
    Image picture() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace nw
