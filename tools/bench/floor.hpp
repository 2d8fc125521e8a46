#pragma once

#include "engine/core/random.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/texture.hpp"

namespace nw::bench {

/// Random pixels, which no cache can flatter.
inline Asset<Texture> speckled(int side, Pixel base) {
    Image image(side, side);
    for (Pixel& pixel : image.pixels) {
        const auto vary = [](int level) { return static_cast<std::uint8_t>(level - random_int(0, 40)); };
        pixel = {vary(base.r), vary(base.g), vary(base.b), base.a};
    }
    return std::make_shared<const Texture>(std::move(image));
}

/// Has an empty world show a clear and one textured quad: the unit in which other frames are judged on any machine.
inline void show_floor() {
    graphics().add_painter(OverlayLayer::Widgets, [picture = speckled(512, {200, 200, 200, 255})](Overlay& overlay) {
        overlay.add({0, 0, overlay.size().x, overlay.size().y}, picture.get());
    });
}

}  // namespace nw::bench
