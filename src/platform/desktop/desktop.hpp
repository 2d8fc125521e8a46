#pragma once

#include <filesystem>
#include <optional>

#include "engine/host/config.hpp"
#include "engine/input/input.hpp"
#include "platform/desktop/house_ads.hpp"
#include "platform/desktop/sketch.hpp"
#include "platform/desktop/toast.hpp"
#include "platform/platform.hpp"

namespace nw::desktop {

/// Plays the part of a phone's operating system: it supplies the platform, draws ads and toasts over the game, and
/// keeps the touches that land on them from it.
class Desktop : public System {
public:
    Desktop();

    /// Its files go under `home`. With an empty one nothing is kept.
    platform::Platform make_platform(const Config& config, const std::filesystem::path& home) const;

    /// To be called after each frame, and in place of one while the game is covered.
    void advance(float real_time);
    bool covers_game() const { return ads_->full_screen_open(); }

private:
    bool take(const InputEvent& event);
    bool take_finger(const FingerEvent& finger);
    void paint(Overlay& overlay);

    std::shared_ptr<HouseAds> ads_ = std::make_shared<HouseAds>();
    std::shared_ptr<Toast> toast_ = std::make_shared<Toast>();
    Sketch::TextCache texts_;
    std::optional<int> finger_on_ad_;
};

}  // namespace nw::desktop
