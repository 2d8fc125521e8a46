/*
 * Lays out and paints ads: banners at the bottom of the screen, and full-screen ads with a close
 * button and, if there is a reward, a countdown. Layout is worked out anew from the screen's size
 * and keeps no state, so the areas given out by banner_area(), close_button() and install_button()
 * match what is painted. Later shapes cover earlier ones, so each painter works from back to
 * front.
 */
#include "platform/desktop/house_ad_look.hpp"

#include <fmt/core.h>

#include "engine/core/codec.hpp"
#include "engine/core/resources.hpp"
#include "platform/desktop/sketch.hpp"

namespace nw::desktop {
namespace {

using platform::AdFormat;
using ui::TextAlign;

constexpr Color kPlate{0.055F, 0.065F, 0.08F, 1};
constexpr Color kSmoke{0, 0, 0, 0.6F};
constexpr Color kSmallPrint{0.72F, 0.75F, 0.78F, 1};
constexpr float kMargin = 12;
constexpr float kStripHeight = 64;
constexpr float kBannerStripHeight = 50;
constexpr float kButtonHeight = 26;
constexpr Vec2 kSmallMark{17, 10};
// A full-screen poster grows by 1.2% a second and reaches the 1.1 limit after about 8.3 seconds.
constexpr float kZoomPerSecond = 0.012F;
constexpr float kMaxZoom = 1.1F;

/// An app's icon, name, tagline and install button side by side, all sized by the strip's height.
struct Strip {
    Rect area;

    float padding() const { return area.height * 0.12F; }
    Rect icon() const {
        const float side = area.height - 2 * padding();
        return {area.x + padding(), area.y + padding(), side, side};
    }
    Rect button() const {
        const Vec2 size = Vec2(1.4F, 0.52F) * area.height;
        return {area.max().x - size.x - 1.5F * padding(), area.centre().y - size.y / 2, size.x, size.y};
    }
    Rect line(float top, float height) const {
        const float left = icon().max().x + 1.3F * padding();
        return {left, area.y + top * area.height, button().x - left - padding(), height * area.height};
    }
};

// On a 640 x 360 screen this is 616 x 64 at (12, 290), which leaves 6 below it and 12 at either
// side.
Strip full_screen_strip(Vec2 screen) {
    return {{kMargin, screen.y - kStripHeight - kMargin / 2, screen.x - 2 * kMargin, kStripHeight}};
}

void paint_picture(Sketch& sketch, const Rect& area, const std::string& path, float zoom = 1) {
    sketch.picture(area, *resources().load<Texture>(path), zoom);
}

void paint_install_button(Sketch& sketch, const Rect& area, const Campaign& campaign) {
    sketch.pill(area, campaign.accent);
    sketch.text(area, "Install", {0.44F * area.height, kPlate, true, TextAlign::Centre});
}

void paint_strip(Sketch& sketch, const Strip& strip, const Campaign& campaign) {
    const float height = strip.area.height;
    paint_picture(sketch, strip.icon(), campaign.icon);
    sketch.text(strip.line(0.08F, 0.46F), campaign.name, {.size = 0.29F * height, .bold = true});
    sketch.text(strip.line(0.5F, 0.36F), campaign.tagline, {.size = 0.2F * height, .color = kSmallPrint});
    paint_install_button(sketch, strip.button(), campaign);
}

void paint_ad_mark(Sketch& sketch, const Rect& area) {
    sketch.pill(area, kSmoke);
    sketch.text(area, "Ad", {0.6F * area.height, kWhite, true, TextAlign::Centre});
}

/// A banner no higher than the strip has no poster.
void paint_poster_over_strip(Sketch& sketch, const Rect& area, const Campaign& campaign) {
    // A 300 x 250 banner splits into a poster 200 high and a strip of 50. One 32 high becomes all
    // strip, and the poster's height is 0.
    const float strip_height = std::min(area.height, kBannerStripHeight);
    const Rect poster{area.x, area.y, area.width, area.height - strip_height};
    const Strip strip{{area.x, poster.max().y, area.width, strip_height}};
    if (poster.height > 0) paint_picture(sketch, poster, campaign.poster);
    paint_strip(sketch, strip, campaign);
    paint_ad_mark(sketch,
                  {strip.button().x - kSmallMark.x - strip.padding(), strip.button().y, kSmallMark.x, kSmallMark.y});
}

// The rows have fixed offsets that suit a banner 100 high: the button, the lowest of them, ends at
// 88. At a width of 320 the poster takes 160 and the text gets 136.
void paint_poster_beside_text(Sketch& sketch, const Rect& area, const Campaign& campaign) {
    const Rect poster{area.x, area.y, area.width / 2, area.height};
    const auto row = [&](float top, float height) {
        return Rect{poster.max().x + kMargin, area.y + top, poster.width - 2 * kMargin, height};
    };
    paint_picture(sketch, poster, campaign.poster);
    sketch.text(row(10, 24), campaign.name, {.size = 16, .bold = true});
    sketch.text(row(33, 18), campaign.tagline, {.size = 10, .color = kSmallPrint});
    paint_install_button(sketch, row(62, kButtonHeight), campaign);
    paint_ad_mark(sketch, {area.x + 2, area.y + 2, kSmallMark.x, kSmallMark.y});
}

// `reward_time` must be set, since it is read here without a check.
void paint_countdown(Sketch& sketch, const Playback& playback, Color accent) {
    constexpr float kWidth = 112;
    constexpr float kBarHeight = 3;
    const Vec2 screen = sketch.screen().size;
    const Rect label{close_button(screen).x - kWidth - kMargin / 2, kMargin, kWidth, kButtonHeight};
    // Rounded up, so that 7.2 seconds into a reward time of 10 the label counts 3 seconds left,
    // not 2, and does not reach 0 early.
    const float left = std::ceil(*playback.reward_time - playback.elapsed);

    // In that same example the bar covers 72% of the width. The clamp holds it at full width once
    // the time has passed.
    sketch.fill({0, 0, screen.x * clamp01(playback.elapsed / *playback.reward_time), kBarHeight}, accent);
    sketch.pill(label, playback.rewarded() ? accent : kSmoke);
    sketch.text(label, playback.rewarded() ? "Reward earned" : fmt::format("Reward in {} s", left),
                {11, playback.rewarded() ? kPlate : kWhite, true, TextAlign::Centre});
}

// The full-screen formats have no banner size of their own and fall to the default along with the
// plain banner.
Vec2 banner_size(AdFormat format, Vec2 screen) {
    switch (format) {
        case AdFormat::LargeBanner: return {320, 100};
        case AdFormat::MediumRectangle: return {300, 250};
        case AdFormat::SmartBanner: return {screen.x, 32};
        default: return {320, 50};
    }
}

}  // namespace

std::vector<Campaign> Campaign::read_all(const std::string& path) {
    const Data all = resources().read_data(path);
    std::vector<Campaign> campaigns;
    for (const Data& app : all.items()) {
        // A new key has to be added to this list as well as to the values below, which are matched
        // to the campaign's fields by position.
        app.allow_only({"name", "tagline", "package", "poster", "icon", "accent"});
        campaigns.push_back({app.at("name").text(), app.at("tagline").text(), app.at("package").text(),
                             app.at("poster").text(), app.at("icon").text(), read_as<Color>(app.at("accent"))});
    }
    return campaigns;
}

// Centred and flush with the bottom edge: 300 x 250 on a 640 x 360 screen starts at (170, 110).
Rect banner_area(AdFormat format, Vec2 screen) {
    const Vec2 size = banner_size(format, screen);
    return {(screen.x - size.x) / 2, screen.y - size.y, size.x, size.y};
}

Rect close_button(Vec2 screen) { return {screen.x - kMargin - kButtonHeight, kMargin, kButtonHeight, kButtonHeight}; }

// Taken from the same strip that paint_full_screen() paints, so the two cannot drift apart. It
// does not apply to the button on a banner.
Rect install_button(Vec2 screen) { return full_screen_strip(screen).button(); }

void paint_banner(Sketch& sketch, const Campaign& campaign, AdFormat format) {
    const Rect area = banner_area(format, sketch.screen().size);
    sketch.fade_down(area, mix(kPlate, campaign.accent, 0.14F), kPlate);
    // The large banner is wide and low, so its poster goes beside the text; the other formats
    // stack them.
    if (format == AdFormat::LargeBanner) {
        paint_poster_beside_text(sketch, area, campaign);
    } else {
        paint_poster_over_strip(sketch, area, campaign);
    }
}

void paint_full_screen(Sketch& sketch, const Campaign& campaign, const Playback& playback) {
    constexpr float kShadeHeight = 2 * kStripHeight;
    const Vec2 screen = sketch.screen().size;

    paint_picture(sketch, {0, 0, screen.x, screen.y}, campaign.poster,
                  std::min(1 + kZoomPerSecond * playback.elapsed, kMaxZoom));
    // The shade is twice the strip's height, 128, so it begins above the strip and is solid at the
    // bottom edge, which keeps the text readable on a bright poster. Fading from the plate's own
    // colour at zero alpha avoids a change of hue.
    sketch.fade_down({0, screen.y - kShadeHeight, screen.x, kShadeHeight}, kPlate.with_alpha(0), kPlate);
    paint_strip(sketch, full_screen_strip(screen), campaign);
    paint_ad_mark(sketch, {kMargin, kMargin, 30, 17});

    // This check is what paint_countdown() relies on; an ad without a reward time shows neither
    // the bar nor the label.
    if (playback.reward_time) paint_countdown(sketch, playback, campaign.accent);
    sketch.pill(close_button(screen), kSmoke);
    sketch.text(close_button(screen), "×", {18, kWhite, true, TextAlign::Centre});
}

}  // namespace nw::desktop
