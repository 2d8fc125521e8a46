/*
 * Presents the publisher's own apps as banners and full-screen ads. A banner becomes the network's
 * current one when it loads, while showing a full-screen ad only reserves `full_screen_`. The next
 * `advance` then creates `playback_`, and from that moment the ad counts as open for taps and
 * painting, until `close_full_screen` clears both. Handlers run directly from `advance`, `tap` and
 * the close, or in tasks posted to the main thread by a load or a refused show.
 */
#include "platform/desktop/house_ads.hpp"

#include <utility>

#include "engine/core/workers.hpp"
#include "engine/host/host.hpp"

namespace nw::desktop {
namespace {

using platform::AdFormat;

const platform::Reward kReward{"reward", 1};

template <class Handler, class... Args>
void raise(const Handler& handler, const Args&... args) {
    if (handler) handler(args...);
}

}  // namespace

class HouseAds::HouseAd : public platform::Ad, public std::enable_shared_from_this<HouseAd> {
public:
    HouseAd(HouseAds& network, AdFormat kind, platform::AdHandlers events, const Campaign* app)
        : format(kind), handlers(std::move(events)), campaign(app), network_(network) {}

    void load(const platform::AdRequest& /*request*/) override {
        // The task holds a shared pointer, so the ad lives until it has run, even if the game lets
        // go of it first.
        workers().post_to_main([self = shared_from_this()] { self->finish_loading(); });
    }
    bool loaded() const override { return loaded_ && !destroyed_; }
    void hide() override { hidden_ = true; }
    void destroy() override { destroyed_ = true; }

    void show() override {
        hidden_ = false;
        // A banner needs only the flag, since `finish_loading` hands it to the network.
        if (is_banner() || !loaded()) return;
        if (network_.full_screen_) {
            // The task copies just the handler. The refused ad stays loaded and can be shown
            // later.
            workers().post_to_main([failed = handlers.failed_to_show] { raise(failed, "another ad is open"); });
            return;
        }
        // One load is good for one showing: until the next load, `show` does nothing more.
        loaded_ = false;
        network_.full_screen_ = shared_from_this();
    }

    bool showing() const { return loaded() && !hidden_; }

    void leave_for_store() const {
        raise(handlers.leaving_application);
        open_link(store_page(campaign->package));
    }

    const AdFormat format;
    const platform::AdHandlers handlers;
    const Campaign* const campaign;  ///< Null when there is nothing to advertise.

private:
    bool is_banner() const { return format != AdFormat::Interstitial && format != AdFormat::Rewarded; }

    void finish_loading() {
        if (destroyed_) return;
        // An ad without a campaign never gets past this point, so the painting and store code can
        // dereference `campaign` once an ad has loaded.
        if (!campaign || device().reachability() == platform::Reachability::None) {
            raise(handlers.failed_to_load, campaign ? "the device is offline" : "there is no ad to show");
            return;
        }
        loaded_ = true;
        if (is_banner()) network_.banner_ = shared_from_this();
        raise(handlers.loaded);
    }

    HouseAds& network_;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
};

std::shared_ptr<platform::Ad> HouseAds::make(AdFormat format, const std::string& /*unit_id*/,
                                             platform::AdHandlers handlers) {
    // With three campaigns, four ads in a row get numbers 0, 1, 2 and 0. Ads keep pointers into
    // `campaigns_`, so the vector must not change once ads are made.
    const Campaign* campaign = campaigns_.empty() ? nullptr : &campaigns_[ads_made_++ % campaigns_.size()];
    return std::make_shared<HouseAd>(*this, format, std::move(handlers), campaign);
}

void HouseAds::advance(float real_time) {
    if (!playback_) {
        // The call that opens the ad adds no time to it.
        if (full_screen_) open_full_screen();
        return;
    }
    // Comparing before and after pays once: a step from 4.9 to 5.1 seconds crosses the mark, and
    // in the next call `paid` is already true.
    const bool paid = playback_->rewarded();
    playback_->elapsed += real_time;
    if (!paid && playback_->rewarded()) raise(full_screen_->handlers.earned_reward, kReward);
}

void HouseAds::open_full_screen() {
    playback_.emplace();
    if (full_screen_->format == AdFormat::Rewarded) playback_->reward_time = kRewardTime;
    raise(full_screen_->handlers.opening);
}

void HouseAds::close_full_screen() {
    if (!playback_) return;
    playback_.reset();
    // Both members are empty before the handler runs, so it may show another ad. The exchanged
    // pointer keeps this one alive during the call.
    raise(std::exchange(full_screen_, nullptr)->handlers.closed);
}

bool HouseAds::banner_showing() const { return banner_ && banner_->showing(); }

bool HouseAds::covers(Vec2 point, Vec2 screen) const {
    return full_screen_open() || (banner_showing() && banner_area(banner_->format, screen).contains(point));
}

void HouseAds::tap(Vec2 point, Vec2 screen) {
    if (full_screen_open()) {
        // Install is tested first, because closing empties `full_screen_`.
        if (install_button(screen).contains(point)) full_screen_->leave_for_store();
        if (close_button(screen).contains(point)) close_full_screen();
    } else if (covers(point, screen)) {
        // A copy, so that all three events go to the same banner whatever the handlers do to
        // `banner_`.
        const auto banner = banner_;
        raise(banner->handlers.opening);
        banner->leave_for_store();
        raise(banner->handlers.closed);
    }
}

void HouseAds::paint(Sketch& sketch) const {
    if (full_screen_open()) {
        paint_full_screen(sketch, *full_screen_->campaign, *playback_);
    } else if (banner_showing()) {
        paint_banner(sketch, *banner_->campaign, banner_->format);
    }
}

}  // namespace nw::desktop
