#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// Main thread only, events included. No event is raised from inside the call that causes it.
namespace nw::platform {

/// Banners sit at the bottom of the screen. Sizes are in device-independent pixels.
enum class AdFormat {
    Banner,           ///< 320 x 50
    LargeBanner,      ///< 320 x 100
    MediumRectangle,  ///< 300 x 250
    SmartBanner,      ///< As wide as the screen.
    Interstitial,
    Rewarded,
};

struct AdRequest {
    std::vector<std::string> test_devices;
};

struct Reward {
    std::string type;
    double amount = 0;
};

/// Any of them may be left unset.
struct AdHandlers {
    std::function<void()> loaded = {};
    std::function<void(const std::string& message)> failed_to_load = {};
    std::function<void()> opening = {};
    std::function<void(const std::string& message)> failed_to_show = {};
    std::function<void(const Reward&)> earned_reward = {};
    std::function<void()> closed = {};
    std::function<void()> leaving_application = {};
};

/// Letting go of an ad does not end it: its events still come. Every call on a destroyed ad does nothing.
class Ad {
public:
    virtual ~Ad() = default;

    virtual void load(const AdRequest& request) = 0;
    /// A full-screen ad is used up by being shown.
    virtual bool loaded() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void initialize(const std::string& app_id) = 0;
    virtual std::shared_ptr<Ad> make(AdFormat format, const std::string& unit_id, AdHandlers handlers) = 0;
};

}  // namespace nw::platform
