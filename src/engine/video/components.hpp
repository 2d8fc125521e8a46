/*
 * Declares the call that registers the video component and its painter.
 */
#pragma once

namespace nw {
class Registry;
}

namespace nw::video {

void register_components(Registry& registry);

}  // namespace nw::video
