#pragma once

#include <memory>
#include <string>

namespace nw {
class Texture;
}

namespace nw::inline Vyr {

struct CardImage {
    std::string name;     ///< Without ".png".
    std::string encoded;  ///< The file that it came from, so that saving it costs no encoding.
    std::shared_ptr<const Texture> pixels;

    /// Throws unless the bytes are a PNG or JPEG.
    static std::shared_ptr<const CardImage> decode(std::string name, std::string encoded);
    /// What stands in for an image that cannot be read.
    static std::shared_ptr<const CardImage> blank();
};

struct textureList {
    std::string IMG_URL;
    std::shared_ptr<const CardImage> texture;
};

}  // namespace nw::inline Vyr
