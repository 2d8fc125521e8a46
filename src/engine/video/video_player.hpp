#pragma once

#include <memory>
#include <string>

#include "engine/core/event.hpp"

namespace nw {

class Overlay;
class Texture;
class TheoraStream;

/// Plays a Theora file over the whole screen, behind the widgets, in unscaled time. It plays no sound track: put an
/// audio source beside it. A file that cannot be played is logged and ends at once, so nothing waits for it.
class VideoPlayer : public Component {
public:
    std::string file;  ///< A path among the assets.
    bool play_on_start = false;
    Event on_play;
    Event on_end;

    VideoPlayer();
    ~VideoPlayer() override;
    static void describe(Schema<VideoPlayer>& schema);

    /// Starts from the beginning, unless it is playing.
    void play();
    /// Takes the picture away, without the end event.
    void stop();
    bool playing() const { return playing_; }

    static void paint_all(Overlay& overlay);

private:
    void on_enable() override;
    void on_update() override;
    void on_disable() override;
    void open();
    void paint(Overlay& overlay);

    std::unique_ptr<TheoraStream> stream_;  ///< Kept after the end, so that the last picture stays.
    std::shared_ptr<Texture> picture_;
    bool playing_ = false;
    double time_ = 0;
};

}  // namespace nw
