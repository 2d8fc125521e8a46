#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/image.hpp"

namespace nw {
class Texture;
}

namespace nw::inline Vyr {

/// A card's picture. It is decoded on a worker and kept no larger than its card can show: until then, and for good when
/// it turns out broken, it is blank.
struct CardImage {
    /// The largest side accepted: beyond that a picture is far larger than any card, and is refused unread.
    static constexpr int kMaxSide = 2048;

    std::string name;     ///< Without ".png".
    std::string encoded;  ///< The file that it came from, so that saving it costs no encoding.
    std::shared_ptr<const Texture> pixels;

    /// Throws, naming the picture, unless the bytes begin like a PNG or JPEG of at most `kMaxSide` a side. What else
    /// is wrong with them is logged once a worker has found it, and the picture stays blank, unless `stand_in`, asked
    /// then on that worker, gives the bytes of another picture to show in its place.
    static std::shared_ptr<const CardImage> decode(std::string name, std::string encoded,
                                                   std::function<std::string()> stand_in = {});
    /// What a card keeps of the picture in these bytes: decoded, cut to the card's shape and shrunk to the most that
    /// the card shows. Throws as `decode` does, and also when the picture turns out broken. Slow: for a worker.
    static Image fitted(const std::string& name, std::string_view encoded);
    /// What stands in for an image that cannot be read.
    static std::shared_ptr<const CardImage> blank();
};

struct textureList {
    std::string IMG_URL;
    std::shared_ptr<const CardImage> texture;
};

}  // namespace nw::inline Vyr
