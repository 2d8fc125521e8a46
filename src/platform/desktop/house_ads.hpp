#pragma once

#include <memory>
#include <vector>

#include "platform/ads.hpp"
#include "platform/desktop/house_ad_look.hpp"

namespace nw::desktop {

/// An ad network without a network: the publisher's own apps, in turn, from `house_ads.yaml`.
///
/// It behaves as one on a phone. An ad loads with the next frame, unless the device is offline. A banner shows itself
/// once it has loaded. A full-screen ad takes over at the end of the frame, and from then on it is the player's: the
/// game destroying it does not close it.
class HouseAds : public platform::AdNetwork {
public:
    static constexpr float kRewardTime = 5;

    HouseAds() : campaigns_(Campaign::read_all("house_ads.yaml")) {}

    void initialize(const std::string& /*app_id*/) override {}
    std::shared_ptr<platform::Ad> make(platform::AdFormat format, const std::string& unit_id,
                                       platform::AdHandlers handlers) override;

    /// To be called between frames: opens the full-screen ad that was shown in the last one, or lets the open one run.
    void advance(float real_time);
    /// While this holds the game must stay paused.
    bool full_screen_open() const { return playback_.has_value(); }
    /// What the close button and the back key do. A rewarded ad has paid only if it had run to its end.
    void close_full_screen();

    /// Points are in the units of `DeviceScreen`. Whether a touch there is an ad's, and so not the game's.
    bool covers(Vec2 point, Vec2 screen) const;
    void tap(Vec2 point, Vec2 screen);
    void paint(Sketch& sketch) const;

private:
    class HouseAd;

    void open_full_screen();
    bool banner_showing() const;

    std::vector<Campaign> campaigns_;
    std::size_t ads_made_ = 0;
    std::shared_ptr<HouseAd> banner_;
    std::shared_ptr<HouseAd> full_screen_;  ///< Open, or about to be.
    std::optional<Playback> playback_;
};

}  // namespace nw::desktop
