/*
 * Shows one line of text on a plate that fades out. `show` restarts the clock and forgets the old
 * width, `advance` runs the time down, and `paint` draws nothing once it has reached zero.
 */
#include "platform/desktop/toast.hpp"

#include "engine/ui/text/typesetter.hpp"
#include "platform/desktop/sketch.hpp"

namespace nw::desktop {
namespace {

// The fade is part of this: 2 seconds solid, then 0.3 fading.
constexpr float kShowTime = 2.3F;
constexpr float kFadeTime = 0.3F;
constexpr float kTextSize = 11;
/// The least size; a longer text widens it, up to the screen's width less a margin on each side.
constexpr Vec2 kSize{190, 26};
constexpr float kPadding = 14;
constexpr float kMargin = 20;
/// Clear of a standard banner.
constexpr float kHeightAboveEdge = 84;
constexpr Color kPlate{0.16F, 0.18F, 0.19F, 1};

}  // namespace

void Toast::show(std::string text) {
    text_ = std::move(text);
    time_left_ = kShowTime;
    text_width_.reset();
}

void Toast::paint(Sketch& sketch) const {
    if (time_left_ <= 0) return;
    const float alpha = clamp01(time_left_ / kFadeTime);
    const Vec2 screen = sketch.screen().size;
    if (!text_width_) {
        text_width_ =
            ui::fit_text({.text = text_, .font_size = kTextSize, .min_font_size = kTextSize, .wrap = false}).size.x;
    }
    // The inner maximum keeps the upper bound from falling below the lower, which `std::clamp`
    // requires. On a 640 wide screen, a text of 100 gives 190, 300 gives 328 and 700 gives 600.
    const float width = std::clamp(*text_width_ + 2 * kPadding, kSize.x, std::max(kSize.x, screen.x - 2 * kMargin));
    const Rect area{(screen.x - width) / 2, screen.y - kHeightAboveEdge, width, kSize.y};
    sketch.pill(area, kPlate.with_alpha(alpha));
    const Rect inside{area.x + kPadding, area.y, width - 2 * kPadding, kSize.y};
    sketch.text(inside, text_, {.size = kTextSize, .color = kWhite.with_alpha(alpha), .align = ui::TextAlign::Centre});
}

}  // namespace nw::desktop
