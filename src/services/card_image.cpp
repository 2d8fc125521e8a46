#include "services/card_image.hpp"

#include "engine/render/texture.hpp"

namespace nw::inline Vyr {

std::shared_ptr<const CardImage> CardImage::decode(std::string name, std::string encoded) {
    const std::vector<std::uint8_t> bytes(encoded.begin(), encoded.end());
    return std::make_shared<CardImage>(
        CardImage{std::move(name), std::move(encoded), std::make_shared<Texture>(Image::decode(bytes))});
}

std::shared_ptr<const CardImage> CardImage::blank() {
    constexpr int kSide = 2;
    return std::make_shared<CardImage>(CardImage{"", "", std::make_shared<Texture>(Image(kSide, kSide))});
}

}  // namespace nw::inline Vyr
