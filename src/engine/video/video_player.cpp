/*
 * Plays a video file over the screen on a clock that ignores the game's time scale. `on_update`
 * keeps the time and announces the end; `paint_all` has each enabled player decode up to that time
 * and draw. The stream and its texture outlast the end of playback, so the last picture stays up
 * until the player is stopped, disabled or played again.
 */
#include "engine/video/video_player.hpp"

#include "engine/core/log.hpp"
#include "engine/core/schema.hpp"
#include "engine/core/system.hpp"
#include "engine/render/overlay.hpp"
#include "engine/video/theora_stream.hpp"

namespace nw {
namespace {

// The pointers are not owned: a player adds itself when enabled and takes itself out when
// disabled.
struct RunningPlayers : System {
    std::vector<VideoPlayer*> players;
};

/// As large as fits, in the middle.
Rect letterboxed(Vec2 picture, Vec2 screen) {
    // A picture of 640 by 480 on a screen of 1920 by 1080 grows by 2.25 to 1440 by 1080, with bars
    // of 240 at the sides.
    const Vec2 size = picture * std::min(screen.x / picture.x, screen.y / picture.y);
    return {(screen.x - size.x) / 2, (screen.y - size.y) / 2, size.x, size.y};
}

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::describe(Schema<VideoPlayer>& schema) {
    schema.add(MEMBERS(file, play_on_start, on_play, on_end));
    schema.add(MEMBERS(play, stop));
}

void VideoPlayer::play() {
    if (playing_) return;
    stop();
    // Set even if the file then fails to open: the next update finds no stream and fires `on_end`,
    // so whoever waits for the end is not left waiting.
    playing_ = true;
    open();
    if (stream_) on_play.fire();
}

void VideoPlayer::stop() {
    playing_ = false;
    time_ = 0;
    stream_.reset();
    picture_.reset();
}

void VideoPlayer::open() {
    try {
        stream_ = std::make_unique<TheoraStream>(resources().locate(file));
        if (stream_->cut_short()) log::notice("The video {} is cut short: it plays only to where it breaks off", file);
    } catch (const std::runtime_error& error) {
        log::notice("The video cannot be played: {}", error.what());
    }
}

void VideoPlayer::on_enable() {
    system_of<RunningPlayers>().players.push_back(this);
    if (play_on_start) play();
}

void VideoPlayer::on_disable() {
    std::erase(system_of<RunningPlayers>().players, this);
    stop();
}

void VideoPlayer::on_update() {
    if (!playing_) return;
    time_ += unscaled_delta_time();
    if (stream_ && time_ < stream_->duration()) return;
    // Cleared before the event, so that a listener can call `play` again at once.
    playing_ = false;
    on_end.fire();
}

void VideoPlayer::paint(Overlay& overlay) {
    if (!stream_) return;
    if (stream_->advance_to(time_)) {
        if (!picture_) picture_ = std::make_shared<Texture>(Image(), Texture::Mipmaps::No);
        picture_->update(stream_->picture());
    }
    // Until a first picture is decoded nothing is painted, not even the black behind it.
    if (!picture_) return;
    const Rect screen{0, 0, overlay.size().x, overlay.size().y};
    const Rect area = letterboxed(picture_->size(), overlay.size());
    if (area != screen) overlay.add(screen, nullptr, kBlack);
    overlay.add(area, picture_.get());
}

void VideoPlayer::paint_all(Overlay& overlay) {
    for (VideoPlayer* player : system_of<RunningPlayers>().players) player->paint(overlay);
}

}  // namespace nw
