/*
 * Asks the device for its language and network state, and handles taps on a card's links by
 * sending the analytics event before opening the link.
 */
#include "engine/host/host.hpp"
#include "platform/languages.hpp"
#include "services/vyr_util.hpp"

namespace nw::inline Vyr {

int VyrUtil::GetSystemLanguage() { return platform::language_number(device().language()); }

// True means only that some network is reported, not that a request will succeed.
bool VyrUtil::CheckInternet() { return device().reachability() != platform::Reachability::None; }

void VyrUtil::OpenURL(const AdList& adlist, const std::string& smallorbig) {
    report_tap(adlist, smallorbig, "OpenURL");
    open_link(adlist.WEB_URL);
}

void VyrUtil::OpenYouTube(const AdList& adlist, const std::string& smallorbig) {
    report_tap(adlist, smallorbig, "OpenYouTube");
    open_link(adlist.YOUTUBE_URL);
}

void VyrUtil::OpenGoogleStore(const AdList& adlist, const std::string& smallorbig) {
    report_tap(adlist, smallorbig, "OpenGoogleStore");
    open_link(android_store_link(adlist.AOS_PACKAGE));
}

void VyrUtil::OpenAppStore(const AdList& adlist, const std::string& smallorbig) {
    report_tap(adlist, smallorbig, "OpenAppStore");
    open_link(ios_store_link(adlist.IOS_APPID));
}

// The event is named after the entry and has one parameter, such as "Big" with the value
// "OpenURL".
void VyrUtil::report_tap(const AdList& adlist, const std::string& smallorbig, const std::string& action) {
    analytics().send({adlist.NAME, {{smallorbig, action}}});
}

}  // namespace nw::inline Vyr
