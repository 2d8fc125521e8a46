/*
 * Answers the game's questions about the device from the environment, the network interfaces and
 * SDL. Reachability is cached for a short time, while the language and host look-ups are done
 * afresh on each call.
 */
#include "platform/desktop/desktop_device.hpp"

#include <cstdlib>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

#include "engine/core/fault.hpp"
#include "engine/core/log.hpp"
#include "engine/core/workers.hpp"
#include "platform/languages.hpp"

namespace nw::desktop {
namespace {

using platform::Reachability;

constexpr std::chrono::seconds kReachabilityLifetime{2};

// An interface counts only if it is running, is not the loopback and has an IPv4 or IPv6 address.
// `ifa_addr` may be null, which is treated as no address.
Reachability reach_of(const ifaddrs& link) {
    const bool running = (link.ifa_flags & IFF_RUNNING) != 0 && (link.ifa_flags & IFF_LOOPBACK) == 0;
    const int family = link.ifa_addr ? link.ifa_addr->sa_family : AF_UNSPEC;
    if (!running || (family != AF_INET && family != AF_INET6)) return Reachability::None;
    // Mobile broadband interfaces are named wwan0, wwp0s20 and the like.
    return std::string_view(link.ifa_name).starts_with("ww") ? Reachability::Carrier : Reachability::LocalNetwork;
}

Reachability best_interface() {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return Reachability::None;
    // The enumerators' order decides which link is best. An interface is listed once for each of
    // its addresses, which does no harm to a maximum.
    Reachability best = Reachability::None;
    for (const ifaddrs* link = links; link; link = link->ifa_next) best = std::max(best, reach_of(*link));
    freeifaddrs(links);
    return best;
}

}  // namespace

std::string language_of_locale(std::string_view locale) {
    // "ko_KR.UTF-8" is cut to "ko", and a list such as "de:en" to its first entry, "de". Without a
    // separator the whole text is the code.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@:-"));
    const auto* language = std::ranges::find(platform::kLanguages, code, &platform::Language::code);
    return language == platform::kLanguages.end() ? "English" : std::string(language->name);
}

std::string DesktopDevice::language() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // A variable that is set but empty is passed over. The first one with text decides, even
        // if its language is unknown and the answer becomes English.
        if (locale && *locale) return language_of_locale(locale);
    }
    return language_of_locale("C");
}

Reachability DesktopDevice::reachability() const {
    // The expiry starts at the clock's epoch, so the first call looks at the interfaces. Later
    // calls within two seconds get the stored answer.
    if (Clock::now() >= reachability_expires_) {
        reachability_ = best_interface();
        reachability_expires_ = Clock::now() + kReachabilityLifetime;
    }
    return reachability_;
}

// Blocks until the resolver answers. Only success matters, so the addresses are freed unread.
bool DesktopDevice::resolves(const std::string& host) const {
    addrinfo* addresses = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, nullptr, &addresses) != 0) return false;
    freeaddrinfo(addresses);
    return true;
}

void DesktopDevice::keep_screen_awake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void DesktopDevice::run_on_ui_thread(std::function<void()> work) { workers().post_to_main(std::move(work)); }

// Always throws, in keeping with can_launch(), which always answers false.
void DesktopDevice::launch(const std::string& package) { throw Fault(package + " is not installed"); }

void DesktopDevice::share(const std::string& text) {
    const bool copied = SDL_SetClipboardText(text.c_str()) == 0;
    show_toast(copied ? "Copied to the clipboard" : "The clipboard is not available");
}

void DesktopDevice::open_url(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log::warning("a link could not be opened: {}", SDL_GetError());
}

// Ends the process at once: no destructors or exit handlers run, and buffered output is not
// flushed.
void DesktopDevice::end_process() { std::_Exit(EXIT_SUCCESS); }

}  // namespace nw::desktop
