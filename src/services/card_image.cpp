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
/// once the game is closing. A picture that cannot be shown gives way to the stand-in's, when there is one.
void decode_later(std::string name, std::shared_ptr<Texture> shown, CardImage::Source read,
                  CardImage::Source stand_in) {
    decoding().run([name = std::move(name), shown = std::move(shown), read = std::move(read),
                    stand_in = std::move(stand_in), waiting = std::make_shared<Waiting>()] {
        waiting->ran = true;
        const auto show = [&](const std::string& encoded) {
            auto ready = std::make_shared<Texture>(CardImage::fitted(name, encoded, workers().stopping()));
            workers().post_to_main([shown, ready] { shown->take_picture_of(std::move(*ready)); });
            waiting->decoded = true;
        };
        try {
            try {
                show(read());
            } catch (const DecodingStopped&) {
                throw;
            } catch (const std::exception& failure) {
                log::warning("{}", failure.what());
                if (const std::string other = stand_in ? stand_in() : ""; !other.empty()) show(other);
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
    auto shown = blank_texture();
    decode_later(name, shown, [bytes = std::move(encoded)]() mutable { return std::move(bytes); }, {});
    return std::make_shared<CardImage>(CardImage{std::move(name), {}, std::move(shown)});
}

std::shared_ptr<const CardImage> CardImage::read(std::string name, Source source, Source stand_in) {
    auto shown = blank_texture();
    decode_later(name, shown, source, std::move(stand_in));
    return std::make_shared<CardImage>(CardImage{std::move(name), std::move(source), std::move(shown)});
}

std::shared_ptr<const CardImage> CardImage::blank() {
    return std::make_shared<CardImage>(CardImage{"", {}, blank_texture()});
}

}  // namespace nw::inline Vyr
