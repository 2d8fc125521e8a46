#include "platform/desktop/toast.hpp"

#include "platform/desktop/sketch.hpp"

namespace nw::desktop {
namespace {

constexpr float kShowTime = 2.3F;
constexpr float kFadeTime = 0.3F;
constexpr Vec2 kSize{190, 26};
/// Clear of a standard banner.
constexpr float kHeightAboveEdge = 84;
constexpr Color kPlate{0.16F, 0.18F, 0.19F, 1};

}  // namespace

void Toast::show(std::string text) {
    text_ = std::move(text);
    time_left_ = kShowTime;
}

void Toast::paint(Sketch& sketch) const {
    if (time_left_ <= 0) return;
    const float alpha = clamp01(time_left_ / kFadeTime);
    const Vec2 screen = sketch.screen().size;
    const Rect area{(screen.x - kSize.x) / 2, screen.y - kHeightAboveEdge, kSize.x, kSize.y};
    sketch.pill(area, kPlate.with_alpha(alpha));
    sketch.text(area, text_, {.size = 11, .color = kWhite.with_alpha(alpha), .align = ui::TextAlign::Centre});
}

}  // namespace nw::desktop
