#include "services/card_image.hpp"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <mutex>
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

/// The middle part with the card's shape, which is all that a card fitted to cover it shows.
Image cropped(const Image& image, Size card) {
    const std::int64_t wide = std::int64_t{image.width} * card.height, tall = std::int64_t{image.height} * card.width;
    const int width = wide > tall ? static_cast<int>(tall / card.height) : image.width;
    const int height = wide < tall ? static_cast<int>(wide / card.width) : image.height;
    if (width == image.width && height == image.height) return image;
    Image part(std::max(width, 1), std::max(height, 1));
    const int left = (image.width - part.width) / 2, top = (image.height - part.height) / 2;
    for (int y = 0; y < part.height; ++y) {
        std::copy_n(&image.at(left, top + y), part.width, &part.at(0, y));
    }
    return part;
}

/// Each pixel is the mean of the block of pixels that it covers.
Image shrunk(const Image& image, int width, int height) {
    Image small(width, height);
    for (int y = 0; y < height; ++y) {
        const int top = y * image.height / height, bottom = std::max(top + 1, (y + 1) * image.height / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * image.width / width, right = std::max(left + 1, (x + 1) * image.width / width);
            std::array<unsigned, 4> sum{};
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    const Pixel& pixel = image.at(column, row);
                    sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b, sum[3] += pixel.a;
                }
            }
            const unsigned count = static_cast<unsigned>((bottom - top) * (right - left));
            const auto mean = [&](unsigned total) { return static_cast<std::uint8_t>((total + count / 2) / count); };
            small.at(x, y) = {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
        }
    }
    return small;
}

/// No larger than its card shows it.
Image fitted_to_card(Image image, Size card) {
    image = cropped(image, card);
    while (image.width >= 2 * card.width && image.height >= 2 * card.height) image = image.halved();
    if (image.width <= card.width && image.height <= card.height) return image;
    return shrunk(image, card.width, card.height);
}

/// The pictures are decoded one at a time, on one worker at a time: a catalogue of large pictures then never holds
/// more than one of them whole, nor keeps the workers from the scenes.
class Decoder {
public:
    using Work = std::function<void()>;

    static void add(Work work) {
        Decoder& decoder = instance();
        {
            const std::scoped_lock hold(decoder.lock_);
            decoder.pending_.push_back(std::move(work));
            if (std::exchange(decoder.running_, true)) return;
        }
        // Not under the lock: the workers take it when they drop a turn, with their own lock held.
        workers().run([turn = std::make_shared<Turn>()] { turn->finished = instance().drain(); });
    }

private:
    /// Were the game to close before the turn comes, the workers drop it, and the next game starts afresh.
    struct Turn {
        Turn() = default;
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() {
            if (!finished) instance().forget();
        }
        bool finished = false;
    };

    static Decoder& instance() {
        static Decoder decoder;
        return decoder;
    }

    bool drain() {
        while (true) {
            std::unique_lock hold(lock_);
            if (pending_.empty()) {
                running_ = false;
                return true;
            }
            const Work work = std::move(pending_.front());
            pending_.pop_front();
            hold.unlock();
            if (!workers().stopping()) work();
        }
    }

    void forget() {
        const std::scoped_lock hold(lock_);
        pending_.clear();
        running_ = false;
    }

    std::mutex lock_;
    std::deque<Work> pending_;
    bool running_ = false;
};

void decode_later(const std::shared_ptr<const CardImage>& card, const std::shared_ptr<Texture>& shown) {
    Decoder::add([card, shown] {
        try {
            auto ready = std::make_shared<Texture>(CardImage::fitted(card->name, card->encoded));
            workers().post_to_main([shown, ready] { shown->take_picture_of(std::move(*ready)); });
        } catch (const std::exception& failure) {
            log::warning("{}", failure.what());
        }
    });
}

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

Image CardImage::fitted(const std::string& name, std::string_view encoded) {
    check_head(name, encoded);
    try {
        return fitted_to_card(Image::decode(bytes_of(encoded)), card_size(name));
    } catch (const std::exception& failure) {
        throw Fault(fmt::format("The picture {} cannot be shown: {}", log::outside(name), failure.what()));
    }
}

std::shared_ptr<const CardImage> CardImage::decode(std::string name, std::string encoded) {
    check_head(name, encoded);
    const auto shown = std::make_shared<Texture>(Image(kBlankSide, kBlankSide));
    auto image = std::make_shared<CardImage>(CardImage{std::move(name), std::move(encoded), shown});
    decode_later(image, shown);
    return image;
}

std::shared_ptr<const CardImage> CardImage::blank() {
    return std::make_shared<CardImage>(CardImage{"", "", std::make_shared<Texture>(Image(kBlankSide, kBlankSide))});
}

}  // namespace nw::inline Vyr
