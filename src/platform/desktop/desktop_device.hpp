#pragma once

#include <chrono>
#include <string_view>

#include "platform/desktop/toast.hpp"
#include "platform/device.hpp"

namespace nw::desktop {

/// A Linux desktop as a device. It has no motor, and none of the publisher's other apps.
class DesktopDevice : public platform::Device {
public:
    DesktopDevice(std::filesystem::path data_folder, std::shared_ptr<Toast> toast)
        : data_folder_(std::move(data_folder)), toast_(std::move(toast)) {}

    platform::Kind kind() const override { return platform::Kind::Desktop; }
    std::string language() const override;
    platform::Reachability reachability() const override;
    bool resolves(const std::string& host) const override;
    std::filesystem::path data_folder() const override { return data_folder_; }

    void vibrate() override {}
    void keep_screen_awake(bool awake) override;
    void run_on_ui_thread(std::function<void()> work) override;
    void show_toast(const std::string& text) override { toast_->show(text); }
    bool can_launch(const std::string& /*package*/) const override { return false; }
    void launch(const std::string& package) override;
    /// Copies the text to the clipboard, and says so.
    void share(const std::string& text) override;
    void open_url(const std::string& url) override;
    void end_process() override;

private:
    using Clock = std::chrono::steady_clock;

    std::filesystem::path data_folder_;
    std::shared_ptr<Toast> toast_;
    mutable platform::Reachability reachability_ = platform::Reachability::None;
    mutable Clock::time_point reachability_expires_;
};

/// "Korean" for "ko_KR.UTF-8"; English for a locale that names no known language.
std::string language_of_locale(std::string_view locale);

}  // namespace nw::desktop
