#pragma once

#include "engine/core/resources.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/image.hpp"
#include "support/game_test.hpp"

namespace nw {

/// Draws small scenes for real, and reads their pixels.
class PictureTest : public GameTest {
protected:
    PictureTest() { restart({.game = {.screen_size = {320, 180}}}); }

    /// Adds a camera at the origin, and lighting with no ambient light, vignette or grain.
    void stage(const std::string& objects) {
        load(R"(
Camera: {tag: MainCamera, Camera: }
Lighting: {SceneLighting: {ambient_color: [0, 0, 0], vignette: 0, grain: 0, saturation: 1}}
)" + objects);
    }

    void draw() { picture_ = playtest().picture(); }

    /// The pixel of the last picture that shows this point of the world.
    Pixel at(Vec3 point) const {
        const glm::ivec2 place = Camera::main()->world_to_screen(point);
        return picture_.pixels.at((picture_.height - 1 - place.y) * picture_.width + place.x);
    }

    /// Draws, and gives the green level there.
    int level(Vec3 point) {
        draw();
        return at(point).g;
    }

    void write_texture(const std::string& path, const Image& image) {
        write_asset(path, "");
        image.save_png(resources().locate(path));
    }

    Image picture_;
};

inline constexpr Pixel kRedPixel{255, 0, 0, 255};
inline constexpr Pixel kGreenPixel{0, 255, 0, 255};
inline constexpr Pixel kBluePixel{0, 0, 255, 255};
inline constexpr Pixel kClearPixel{255, 255, 255, 0};

/// Red and green above blue and nothing.
inline Image quarters() {
    Image image(16, 16);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.at(x, y) = y < 8 ? (x < 8 ? kRedPixel : kGreenPixel) : (x < 8 ? kBluePixel : kClearPixel);
        }
    }
    return image;
}

/// Which channels are bright: "r", "gb", or "" for a dark pixel.
inline std::string hue(Pixel pixel) {
    constexpr int kBright = 100;
    return std::string(pixel.r > kBright, 'r') + std::string(pixel.g > kBright, 'g') +
           std::string(pixel.b > kBright, 'b');
}

}  // namespace nw
