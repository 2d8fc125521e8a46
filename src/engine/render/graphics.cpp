/*
 * Runs the painters layer by layer, resetting clip and blending before each, and logs a painter's
 * exception so that the rest still draw.
 */
#include "engine/render/graphics.hpp"

#include "engine/core/log.hpp"
#include "engine/render/overlay.hpp"

namespace nw {

void Graphics::paint(Overlay& overlay) const {
    for (const auto& [layer, painter] : painters_) {
        overlay.set_clip(std::nullopt);
        overlay.set_additive(false);
        try {
            painter(overlay);
        } catch (const std::exception& fault) {
            log::error("{}", fault.what());
        }
    }
}

}  // namespace nw
