/*
 * Lets a script change the device around the game, deal with full-screen ads, and check what the
 * game sent to analytics or handed to other apps. Settings go to the `ScriptedDevice` or, for key
 * labels, to the input. Ads are closed as a player would, by a finger on the close button, so the
 * game has to run a frame before the tap takes effect. The checks read the lists that the recorded
 * services have gathered so far.
 */
#include <fmt/format.h>

#include "engine/render/graphics.hpp"
#include "platform/desktop/desktop.hpp"
#include "playtest/commands.hpp"

namespace nw::playtest {
namespace {

using platform::Reachability;

bool ad_open() { return system_of<desktop::Desktop>().covers_game(); }

Reachability network_named(Words& words) {
    if (words.accept("off")) return Reachability::None;
    if (words.accept("wifi")) return Reachability::LocalNetwork;
    if (words.accept("carrier")) return Reachability::Carrier;
    throw Failure("expected off, wifi or carrier");
}

/// The letters that a layout moves from where an American keyboard has them, as the desktop reports them.
std::vector<std::pair<Key, std::string>> keyboard_named(Words& words) {
    // An empty list means that no label differs from the American one.
    if (words.accept("us")) return {};
    if (words.accept("fr")) return {{Key::A, "Q"}, {Key::Q, "A"}, {Key::W, "Z"}, {Key::Z, "W"}, {Key::M, ","}};
    if (words.accept("de")) return {{Key::Y, "Z"}, {Key::Z, "Y"}};
    throw Failure("expected us, fr or de");
}

void set_up_device(ScriptedDevice& device, Words& words) {
    if (words.accept("keyboard")) {
        input().set_key_labels(keyboard_named(words));
    } else if (words.accept("language")) {
        device.language_name = words.text();
    } else if (words.accept("network")) {
        device.network = network_named(words);
    } else {
        throw Failure("expected language, network or keyboard");
    }
}

void tap_close_button() {
    // The button's place is computed from the present screen size, so the tap also hits it at
    // other sizes.
    const desktop::DeviceScreen screen(screen_size());
    const Vec2 position = screen.position_of(desktop::close_button(screen.size).centre());
    input().push(FingerEvent{0, TouchPhase::Began, position});
    // Both events are queued before a frame runs. The caller has to run it.
    input().push(FingerEvent{0, TouchPhase::Ended, position});
}

void play_ad(Playtest& test, Words& words) {
    const bool watch = words.accept("watch");
    // Refuses a wrong word before any frame runs or the ad is touched.
    if (!watch && !words.accept("skip")) throw Failure("expected watch or skip");
    // An ad that has just been asked for takes over at the end of a frame.
    if (!ad_open()) test.frame();
    // One frame is all the ad gets to appear. A script that asks for it earlier than that fails
    // here.
    if (!ad_open()) throw Failure("no full-screen ad is open");

    // The extra frame carries the wait past the reward time, so that rounding cannot leave it just
    // short. With "skip" the ad is closed at once.
    if (watch) test.wait(desktop::HouseAds::kRewardTime + test.frame_time());
    tap_close_button();
    test.frame();
}

Verdict check_event(const RecordedAnalytics& analytics, const std::string& name) {
    std::vector<std::string> sent;
    for (const auto& event : analytics.events) sent.push_back(event.name);
    // The name must match an event in full, however often it was sent, and the phrase lists all
    // events so that a misspelt name is easy to see.
    return {std::ranges::count(sent, name) > 0, fmt::format("the events [{}]", fmt::join(sent, ", "))};
}

Verdict check_opened(const ScriptedDevice& device, const std::string& text) {
    // Links that were opened and texts that were shared are searched as one list, and part of an
    // item is enough to match.
    std::vector<std::string> handed_over = device.opened;
    handed_over.insert(handed_over.end(), device.shared.begin(), device.shared.end());
    const auto contains_text = [&](const std::string& item) { return item.find(text) != std::string::npos; };
    return {std::ranges::any_of(handed_over, contains_text), fmt::format("[{}]", fmt::join(handed_over, ", "))};
}

}  // namespace

void add_device_commands(Playtest& test) {
    test.add_command("device", [&](Words& words) { set_up_device(test.device(), words); });
    test.add_command("ad", [&](Words& words) { play_ad(test, words); });
    test.add_check("ad", [](Words&) { return Verdict{ad_open(), ad_open() ? "an open ad" : "no open ad"}; });
    test.add_check("event", [&](Words& words) { return check_event(test.analytics(), words.text()); });
    test.add_check("opened", [&](Words& words) { return check_opened(test.device(), words.text()); });
}

}  // namespace nw::playtest
