#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace nw::platform {

enum class Kind { Desktop, Android, Ios };
enum class Reachability { None = 0, Carrier = 1, LocalNetwork = 2 };

/// The machine that the game runs on. Main thread only, unless a function says otherwise.
class Device {
public:
    virtual ~Device() = default;

    /// Any thread.
    virtual Kind kind() const = 0;
    /// The English name of the system's language, such as "Korean".
    virtual std::string language() const = 0;
    /// A cached state, cheap enough for every frame. It does not promise that the internet is behind the network.
    virtual Reachability reachability() const = 0;
    /// Asks the system's name resolver, and blocks until it answers.
    virtual bool resolves(const std::string& host) const = 0;
    /// Where the app keeps its files between launches.
    virtual std::filesystem::path data_folder() const = 0;

    virtual void vibrate() = 0;
    virtual void keep_screen_awake(bool awake) = 0;

    /// Any thread.
    virtual void run_on_ui_thread(std::function<void()> work) = 0;
    /// A short notice over the game. UI thread only.
    virtual void show_toast(const std::string& text) = 0;

    /// Both throw when the device cannot be asked, and launching also when the app is not there.
    virtual bool can_launch(const std::string& package) const = 0;
    virtual void launch(const std::string& package) = 0;

    virtual void share(const std::string& text) = 0;
    /// Hands the link to whichever app takes it, unchecked: game code goes through `open_link`.
    virtual void open_url(const std::string& url) = 0;

    /// At once: nothing is saved or closed first.
    virtual void end_process() = 0;
};

}  // namespace nw::platform
