/*
 * Gives a playtest a platform that it can set up and look into. The device answers from its public
 * fields, and what the game asks of it ends up in lists, a counter or a flag instead of having an
 * effect outside. The analytics class keeps a copy of each event and passes it on to the service
 * it wraps.
 */
#pragma once

#include <atomic>
#include <set>
#include <vector>

#include "engine/core/fault.hpp"
#include "engine/core/workers.hpp"
#include "platform/analytics.hpp"
#include "platform/device.hpp"

namespace nw::playtest {

/// A device that is whatever its fields say, and only notes what it is asked to do.
class ScriptedDevice : public platform::Device {
public:
    explicit ScriptedDevice(std::filesystem::path data_folder) : data_folder_(std::move(data_folder)) {}

    // Atomic, so that `kind` can be read on another thread while a test changes it.
    std::atomic<platform::Kind> platform_kind = platform::Kind::Desktop;
    std::string language_name = "English";
    platform::Reachability network = platform::Reachability::LocalNetwork;
    // Both sets start empty: no host resolves and no app can be launched until it is named here.
    std::set<std::string> known_hosts;
    std::set<std::string> installed_apps;
    // Makes `can_launch` throw, and `launch` with it, since that asks `can_launch` first.
    bool package_manager_broken = false;

    std::vector<std::string> opened, shared, launched, toasts;
    int vibrations = 0;
    bool screen_kept_awake = false;
    // Does nothing by default, so the test goes on after the game has asked to end. It must hold
    // something callable, as calling an empty function throws.
    std::function<void()> on_end_process = [] {};

    platform::Kind kind() const override { return platform_kind; }
    std::string language() const override { return language_name; }
    platform::Reachability reachability() const override { return network; }
    bool resolves(const std::string& host) const override { return known_hosts.contains(host); }
    std::filesystem::path data_folder() const override { return data_folder_; }
    void vibrate() override { ++vibrations; }
    void keep_screen_awake(bool awake) override { screen_kept_awake = awake; }
    void run_on_ui_thread(std::function<void()> work) override { workers().post_to_main(std::move(work)); }
    void show_toast(const std::string& text) override { toasts.push_back(text); }
    void share(const std::string& text) override { shared.push_back(text); }
    void open_url(const std::string& url) override { opened.push_back(url); }
    void end_process() override { on_end_process(); }

    bool can_launch(const std::string& package) const override {
        if (package_manager_broken) throw Fault("the package manager is not answering");
        return installed_apps.contains(package);
    }
    void launch(const std::string& package) override {
        // An app that is not installed throws here, so `launched` lists only launches that were
        // possible.
        if (!can_launch(package)) throw Fault(package + " is not installed");
        launched.push_back(package);
    }

private:
    std::filesystem::path data_folder_;
};

/// Notes every event on its way to the real service.
class RecordedAnalytics : public platform::Analytics {
public:
    // `service` must not be null, as `send` calls it without a check.
    explicit RecordedAnalytics(std::shared_ptr<platform::Analytics> service) : service_(std::move(service)) {}

    std::vector<platform::AnalyticsEvent> events;

    void send(const platform::AnalyticsEvent& event) override {
        // Noted first, so the event is on record even when the service throws.
        events.push_back(event);
        service_->send(event);
    }

private:
    std::shared_ptr<platform::Analytics> service_;
};

}  // namespace nw::playtest
