#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/image.hpp"

namespace nw {
class Texture;
}

namespace nw::inline Vyr {

/// A card's picture. It is read and decoded on a worker, and only its pixels are kept, no more of them than its card
/// can show: until then, and for good when it turns out broken, it is blank. Pictures are decoded one at a time, and
/// each gives up once the game is closing, so that neither a slow one nor the quit waits for another.
struct CardImage {
    /// Reads the picture's file. It is called on a worker, to decode the picture and again to save it, so that the
    /// file is held in memory only while that lasts.
    using Source = std::function<std::string()>;

    /// The largest side accepted: beyond that a picture is far larger than any card, and is refused unread.
    static constexpr int kMaxSide = 2048;
    /// The largest picture file downloaded for a card. A big card keeps at most 960x540 pixels, 2 MiB of them, and a
    /// picture made for it at twice that width and height stays within twice as much, even saved without loss.
    static constexpr std::size_t kMaxFileSize = 4 << 20;

    std::string name;  ///< Without ".png".
    Source source;     ///< None for a picture that was given as bytes: they are let go once it is decoded.
    std::shared_ptr<const Texture> pixels;

    /// Throws, naming the picture, unless the bytes begin like a PNG or JPEG of at most `kMaxSide` a side. What else
    /// is wrong with them is logged once a worker has found it, and the picture stays blank.
    static std::shared_ptr<const CardImage> decode(std::string name, std::string encoded);
    /// The picture that the source reads, checked and decoded on a worker. What is wrong with it, from a missing file
    /// on, is logged there, and the picture stays blank, unless `stand_in`, asked then on that worker, gives the bytes
    /// of another picture to show in its place.
    static std::shared_ptr<const CardImage> read(std::string name, Source source, Source stand_in = {});
    /// What a card keeps of the picture in these bytes: decoded, cut to the card's shape and shrunk to the most that
    /// the card shows. Throws as `decode` does, and also when the picture turns out broken, or `DecodingStopped` once
    /// `stop` is set. Slow: for a worker.
    static Image fitted(const std::string& name, std::string_view encoded, const std::atomic<bool>& stop = kNeverStop);
    /// What stands in for an image that cannot be read.
    static std::shared_ptr<const CardImage> blank();
};

struct textureList {
    std::string IMG_URL;
    std::shared_ptr<const CardImage> texture;
};

}  // namespace nw::inline Vyr
