#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/image.hpp"

namespace nw {
class Texture;
}

namespace nw::inline Vyr {

/// A card's picture, kept as the means to read its file. It is decoded only while a card near the view shows it: read
/// and decoded on a worker, and no larger than its card can show. Until then, and for good when it turns out broken,
/// it is blank. A list of any length then holds the pixels of the few cards in and around the view, and no file.
/// Pictures are decoded one at a time, and each gives up once the game is closing, so that neither a slow one nor the
/// quit waits for another.
struct CardImage : std::enable_shared_from_this<CardImage> {
    /// Reads the picture's file. It is called on a worker, to decode the picture and again to save it, so that the
    /// file is held in memory only while that lasts.
    using Source = std::function<std::string()>;

    /// The largest side accepted: beyond that a picture is far larger than any card, and is refused unread.
    static constexpr int kMaxSide = 2048;
    /// The largest picture file downloaded for a card. A big card keeps at most 960x540 pixels, 2 MiB of them, and a
    /// picture made for it at twice that width and height stays within twice as much, even saved without loss.
    static constexpr std::size_t kMaxFileSize = 4 << 20;

    std::string name;  ///< Without ".png".
    Source source;     ///< None for a blank picture.
    Source stand_in;   ///< Asked for the bytes of another picture to show when this one cannot be; may give none.

    CardImage(std::string name, Source source, Source stand_in = {})
        : name(std::move(name)), source(std::move(source)), stand_in(std::move(stand_in)) {}

    /// Throws, naming the picture, unless the bytes begin like a PNG or JPEG of at most `kMaxSide` a side. What else
    /// is wrong with them is logged once a worker has found it, and the picture stays blank.
    static std::shared_ptr<const CardImage> decode(std::string name, std::string encoded);
    /// The picture that the source reads, checked and decoded on a worker when a card first shows it. What is wrong
    /// with it, from a missing file on, is logged there, and the picture stays blank, unless `stand_in`, asked then on
    /// that worker, gives the bytes of another picture to show in its place.
    static std::shared_ptr<const CardImage> read(std::string name, Source source, Source stand_in = {});
    /// What a card near the view draws: the decoded picture, blank until a worker has made it. It is decoded when no
    /// card holds it, and freed once none does. Main thread only.
    std::shared_ptr<const Texture> picture() const;
    /// What a card keeps of the picture in these bytes: decoded, cut to the card's shape and shrunk to the most that
    /// the card shows. Throws as `decode` does, and also when the picture turns out broken, or `DecodingStopped` once
    /// `stop` is set. Slow: for a worker.
    static Image fitted(const std::string& name, std::string_view encoded, const std::atomic<bool>& stop = kNeverStop);
    /// What stands in for an image that cannot be read.
    static std::shared_ptr<const CardImage> blank();

private:
    mutable std::weak_ptr<Texture> shown_;  ///< While any card holds it.
};

struct textureList {
    std::string IMG_URL;
    std::shared_ptr<const CardImage> texture;
};

}  // namespace nw::inline Vyr
