#include "platform/desktop/desktop.hpp"

#include "engine/core/time.hpp"
#include "engine/render/graphics.hpp"
#include "platform/desktop/analytics_file.hpp"
#include "platform/desktop/curl_http.hpp"
#include "platform/desktop/desktop_device.hpp"
#include "platform/desktop/local_cloud.hpp"
#include "platform/desktop/local_games_service.hpp"

namespace nw::desktop {

Desktop::Desktop() {
    // Both callbacks hold `this`, so the object must stay at its address for as long as they can
    // be called.
    input().intercept = [this](const InputEvent& event) { return take(event); };
    graphics().add_painter(OverlayLayer::Device, [this](Overlay& overlay) { paint(overlay); });
}

platform::Platform Desktop::make_platform(const Config& config, const std::filesystem::path& home) const {
    // Nothing can be made below this, and everything here goes on without its files.
    const std::filesystem::path folder = home.empty() ? "/dev/null" : home;
    const std::chrono::duration<double> timeout(config.network.timeout);
    const auto http = std::make_shared<CurlHttp>(timeout, config.network.ca_file);
    return {.device = std::make_shared<DesktopDevice>(folder / "data", toast_),
            .http = http,
            .cloud = std::make_shared<LocalCloud>(folder / "profile.json", http),
            .games = std::make_shared<LocalGamesService>(),
            .analytics = std::make_shared<AnalyticsFile>(folder / "analytics.jsonl"),
            .ads = ads_};
}

void Desktop::advance(float real_time) {
    // After a long stall the ads and the toast move on by one capped step instead of jumping
    // ahead.
    const float time = std::min(real_time, kMaxFrameTime);
    ads_->advance(time);
    toast_->advance(time);
    if (covers_game()) input().capture_pointer(false);
}

bool Desktop::take(const InputEvent& event) {
    if (const auto* finger = std::get_if<FingerEvent>(&event)) return take_finger(*finger);
    if (!covers_game()) return false;
    const auto* key = std::get_if<KeyEvent>(&event);
    if (key && !key->down) return false;  // What was held when the ad opened must still be let go.
    if (key && key->key == Key::Escape) ads_->close_full_screen();
    return true;
}

bool Desktop::take_finger(const FingerEvent& finger) {
    const DeviceScreen screen(screen_size());
    const Vec2 point = screen.point_at(finger.position);
    if (finger.phase == TouchPhase::Began && ads_->covers(point, screen.size)) finger_on_ad_ = finger.finger;
    // An empty `finger_on_ad_` equals no finger. While the game is covered, a finger it already
    // knew is still allowed to end, or the game would think it held down.
    if (finger.finger != finger_on_ad_) return covers_game() && finger.phase != TouchPhase::Ended;

    if (finger.phase == TouchPhase::Ended) {
        finger_on_ad_.reset();
        // A touch that began on an ad stays with it when it slides off, and the tap is reported
        // where the finger was lifted.
        ads_->tap(point, screen.size);
    }
    return true;
}

void Desktop::paint(Overlay& overlay) {
    Sketch sketch(overlay, texts_);
    // The toast comes second so that it lies over an ad.
    ads_->paint(sketch);
    toast_->paint(sketch);
}

}  // namespace nw::desktop
