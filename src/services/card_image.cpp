#include "services/card_image.hpp"

#include <mutex>
#include <new>
#include <span>

#include <fmt/core.h>

#include "engine/core/fault.hpp"
#include "engine/core/log.hpp"
#include "engine/core/workers.hpp"
#include "engine/render/texture.hpp"

namespace nw::inline Vyr {
namespace {

constexpr int kBlankSide = 2;

struct Size {
    int width;
    int height;
};

/// The most that a card shows of its picture: its size on the largest screens that the menus are drawn for. Big cards
/// are wide, small ones square; a name of neither kind gets the larger.
Size card_size(const std::string& name) {
    constexpr Size kBig{960, 540}, kSmall{288, 288};
    return name.starts_with("s_") ? kSmall : kBig;
}

std::span<const std::uint8_t> bytes_of(std::string_view encoded) {
    return {reinterpret_cast<const std::uint8_t*>(encoded.data()), encoded.size()};
}

/// The pictures are decoded one at a time: a catalogue of large pictures then never holds more than one of them whole,
/// nor keeps the workers from the scenes.
OneAtATime& decoding() {
    static OneAtATime queue;
    return queue;
}

/// How many pictures wait to be decoded, and how many have been. The log says when none is left, so that what the
/// cards cost can be read once they are all made.
struct Tally {
    std::mutex lock;
    int waiting = 0;
    int decoded = 0;
};

Tally& tally() {
    static Tally counts;
    return counts;
}

/// A picture counts as waiting from when it is queued until its work has run, or been dropped as the game closed.
struct Waiting {
    Waiting() {
        const std::scoped_lock hold(tally().lock);
        ++tally().waiting;
    }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
    ~Waiting() {
        const std::scoped_lock hold(tally().lock);
        tally().decoded += decoded ? 1 : 0;
        if (--tally().waiting == 0 && ran) log::debug("card pictures decoded: {}, none waiting", tally().decoded);
    }

    bool ran = false;
    bool decoded = false;
};

/// Reads, checks and decodes the picture on a worker. The bytes go once it is decoded, and nothing is read or decoded
/// once the game is closing, or once no card holds the picture any more. A picture that cannot be shown gives way to
/// the stand-in's, when there is one.
void decode_later(const std::shared_ptr<const CardImage>& card, const std::weak_ptr<Texture>& shown) {
    decoding().run([card, shown, waiting = std::make_shared<Waiting>()] {
        waiting->ran = true;
        if (shown.expired()) return;
        const std::string& name = card->name;
        const auto show = [&](const std::string& encoded) {
            auto ready = std::make_shared<Texture>(CardImage::fitted(name, encoded, workers().stopping()));
            workers().post_to_main([shown, ready] {
                if (const auto texture = shown.lock()) texture->take_picture_of(std::move(*ready));
            });
            waiting->decoded = true;
        };
        try {
            try {
                show(card->source());
            } catch (const DecodingStopped&) {
                throw;
            } catch (const std::exception& failure) {
                log::warning("{}", failure.what());
                if (const std::string other = card->stand_in ? card->stand_in() : ""; !other.empty()) show(other);
            }
        } catch (const DecodingStopped&) {
            log::debug("the picture {} was left undecoded as the game closed", log::outside(name));
        } catch (const std::exception& failure) {
            log::warning("{}", failure.what());
        }
    });
}

std::shared_ptr<Texture> blank_texture() { return std::make_shared<Texture>(Image(kBlankSide, kBlankSide)); }

/// Throws unless the head is a picture's, of a size that a card may have.
void check_head(const std::string& name, std::string_view encoded) {
    const auto [width, height] = [&] {
        try {
            return Image::measure(bytes_of(encoded));
        } catch (const std::exception& failure) {
            throw Fault(fmt::format("the picture {} cannot be read: {}", log::outside(name), failure.what()));
        }
    }();
    const Size card = card_size(name);
    if (std::min(width, height) < 1 || std::max(width, height) > CardImage::kMaxSide) {
        throw Fault(fmt::format("the picture {} is {}x{}, far beyond the {}x{} that its card shows, and is left out",
                                log::outside(name), width, height, card.width, card.height));
    }
}

}  // namespace

Image CardImage::fitted(const std::string& name, std::string_view encoded, const std::atomic<bool>& stop) {
    check_head(name, encoded);
    try {
        const Size card = card_size(name);
        return Image::decode(bytes_of(encoded), stop).fitted_to(card.width, card.height);
    } catch (const DecodingStopped&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw Fault(
            fmt::format("The picture {} cannot be shown: there is not memory enough to decode it", log::outside(name)));
    } catch (const std::exception& failure) {
        throw Fault(fmt::format("The picture {} cannot be shown: {}", log::outside(name), failure.what()));
    }
}

std::shared_ptr<const CardImage> CardImage::decode(std::string name, std::string encoded) {
    check_head(name, encoded);
    auto bytes = std::make_shared<const std::string>(std::move(encoded));
    return std::make_shared<CardImage>(std::move(name), [bytes] { return *bytes; });
}

std::shared_ptr<const CardImage> CardImage::read(std::string name, Source source, Source stand_in) {
    return std::make_shared<CardImage>(std::move(name), std::move(source), std::move(stand_in));
}

std::shared_ptr<const Texture> CardImage::picture() const {
    if (auto held = shown_.lock()) return held;
    auto texture = blank_texture();
    shown_ = texture;
    if (source) decode_later(shared_from_this(), texture);
    return texture;
}

std::shared_ptr<const CardImage> CardImage::blank() { return std::make_shared<CardImage>("", Source{}); }

}  // namespace nw::inline Vyr
