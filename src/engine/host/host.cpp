/*
 * Gives the rest of the engine short ways to the current host's configuration and platform
 * services, and builds and opens links. The accessors look the host up on each call and
 * dereference the service's pointer, so a host with that service set must exist first.
 */
#include "engine/host/host.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/log.hpp"

namespace nw {
namespace {

// Entries must be in lower case, because has_scheme lowers only the link.
constexpr std::array<std::string_view, 7> kLinkSchemes{"https://",     "http://",    "mailto:", "market://",
                                                       "itms-apps://", "twitter://", "fb://"};

const platform::Platform& current() { return system_of<Host>().platform(); }

bool has_scheme(std::string_view url, std::string_view scheme) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower);
}

}  // namespace

const Config& config() { return system_of<Host>().config(); }
platform::Device& device() { return *current().device; }
platform::Http& http() { return *current().http; }
platform::Cloud& cloud() { return *current().cloud; }
platform::GamesService& games_service() { return *current().games; }
platform::Analytics& analytics() { return *current().analytics; }
platform::AdNetwork& ad_network() { return *current().ads; }

void open_link(const std::string& url) {
    if (std::ranges::any_of(kLinkSchemes, [&](std::string_view scheme) { return has_scheme(url, scheme); })) {
        device().open_url(url);
    } else {
        log::warning("not a link that the game opens: {}", url);
    }
}

// Encoding keeps characters such as an ampersand in the package from starting another query
// parameter.
std::string store_page(const std::string& package) {
    return fmt::format("https://{}/store/apps/details?id={}", config().store.host, platform::percent_encoded(package));
}

std::string android_store_link(const std::string& package) {
    return "market://details?id=" + platform::percent_encoded(package);
}

std::string ios_store_link(const std::string& app_id) {
    return fmt::format("itms-apps://{}/app/id{}", config().store.ios_host, platform::percent_encoded(app_id));
}

}  // namespace nw
