#include "engine/render/texture.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace nw {
namespace {

/// Each key has its own lock, so that different pictures decode side by side and the same one only once.
struct SharedSlot {
    std::mutex mutex;
    std::weak_ptr<const Texture> texture;
};

SharedSlot& slot_of(const std::string& key) {
    static std::mutex mutex;
    static std::map<std::string, SharedSlot> slots;
    const std::scoped_lock lock(mutex);
    return slots[key];
}

}  // namespace

Texture::Texture(Image image, Mipmaps mipmaps) : mipmaps_(mipmaps) { update(std::move(image)); }

std::shared_ptr<Texture> Texture::load(const std::string& path) {
    return std::make_shared<Texture>(Image::load(resources().locate(path)));
}

Asset<Texture> Texture::shared(const std::string& key, const std::function<Image()>& make, Mipmaps mipmaps) {
    SharedSlot& slot = slot_of(key);
    const std::scoped_lock lock(slot.mutex);
    std::shared_ptr<const Texture> texture = slot.texture.lock();
    if (!texture) slot.texture = texture = std::make_shared<Texture>(make(), mipmaps);
    return texture;
}

void Texture::update(Image image) {
    if (image.pixels.empty()) image = Image(1, 1);
    width_ = image.width;
    height_ = image.height;
    draws_nothing_ = std::ranges::all_of(image.pixels, [](const Pixel& pixel) { return pixel.a == 0; });
    new_levels_.clear();
    new_levels_.push_back(std::move(image));
    while (mipmaps_ == Mipmaps::Yes && new_levels_.back().pixels.size() > 1) {
        new_levels_.push_back(new_levels_.back().halved());
    }
}

void Texture::take_picture_of(Texture&& other) {
    // The whole object at once, so that no field can be left behind; the owner that `shared_from_this` knows is not
    // assigned, and stays this one's.
    *this = std::move(other);
}

std::vector<Image> Texture::take_new_levels() const { return std::exchange(new_levels_, {}); }

}  // namespace nw
