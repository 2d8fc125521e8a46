#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/image.hpp"

namespace nw {

/// A picture to draw with. It can be made on any thread and without a window: its pixels move to the graphics driver
/// when it is first drawn, and are freed there when the last pointer to it goes. Always hold it in a shared pointer.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Mipmaps keep a picture smooth when it is drawn smaller than it is. What is drawn pixel for pixel needs none.
    enum class Mipmaps { Yes, No };

    explicit Texture(Image image, Mipmaps mipmaps = Mipmaps::Yes);

    /// For `Resources`: a PNG or JPEG among the assets.
    static std::shared_ptr<Texture> load(const std::string& path);
    /// The living texture of that key, or else a new one from `make`. Safe on any thread.
    static Asset<Texture> shared(const std::string& key, const std::function<Image()>& make,
                                 Mipmaps mipmaps = Mipmaps::Yes);

    /// Replaces the picture, by one of any size.
    void update(Image image);
    /// Takes the other's picture, mipmaps and all: a picture made ready on a worker goes to a texture already in use
    /// at the cost of a move.
    void take_picture_of(Texture&& other);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {width_, height_}; }
    /// Every pixel is wholly transparent, so that drawing it would change nothing.
    bool draws_nothing() const { return draws_nothing_; }

    /// For the graphics driver: the levels that it has not received yet, largest first.
    std::vector<Image> take_new_levels() const;

private:
    Mipmaps mipmaps_;
    int width_ = 0;
    int height_ = 0;
    bool draws_nothing_ = false;
    mutable std::vector<Image> new_levels_;
};

}  // namespace nw
