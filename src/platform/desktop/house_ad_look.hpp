#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "platform/ads.hpp"

/// How house ads look, and where their buttons are. Everything is in the units of `DeviceScreen`.
namespace nw::desktop {

class Sketch;

/// One of the publisher's apps, as an ad presents it.
struct Campaign {
    std::string name;
    std::string tagline;
    std::string package;
    std::string poster;  ///< These two are paths among the assets.
    std::string icon;
    Color accent;

    static std::vector<Campaign> read_all(const std::string& path);
};

/// How far a full-screen ad has run.
struct Playback {
    float elapsed = 0;
    std::optional<float> reward_time;  ///< Unset for an ad that pays nothing.

    bool rewarded() const { return reward_time && elapsed >= *reward_time; }
};

Rect banner_area(platform::AdFormat format, Vec2 screen);
Rect close_button(Vec2 screen);
Rect install_button(Vec2 screen);

void paint_banner(Sketch& sketch, const Campaign& campaign, platform::AdFormat format);
void paint_full_screen(Sketch& sketch, const Campaign& campaign, const Playback& playback);

}  // namespace nw::desktop
