/*
 * Registers the video player as a component, and has its running players painted in the video
 * overlay layer.
 */
#include "engine/video/components.hpp"

#include "engine/core/registry.hpp"
#include "engine/render/graphics.hpp"
#include "engine/video/video_player.hpp"

namespace nw::video {

void register_components(Registry& registry) {
    registry.add<VideoPlayer>();
    graphics().add_painter(OverlayLayer::Video, VideoPlayer::paint_all);
}

}  // namespace nw::video
