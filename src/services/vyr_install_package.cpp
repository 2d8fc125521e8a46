/*
 * Asks the device about other apps and starts them, keeping its exceptions from the callers.
 */
#include "services/vyr_install_package.hpp"

#include "engine/host/host.hpp"
#include "services/attempt.hpp"
#include "services/vyr_util.hpp"

namespace nw::inline Vyr {

bool VyrInstallPackage::IsAppInstalled(const std::string& bundleID) {
    try {
        return device().can_launch(bundleID);
    } catch (const std::exception& failure) {
        log::info("exception{}", failure.what());
        return false;
    }
}

void VyrInstallPackage::LaunchApp(const AdList& adlist, const std::string& smallorbig) {
    // Reported before the launch, so a tap counts even when the app fails to start.
    VyrUtil::report_tap(adlist, smallorbig, "LaunchApp");
    attempt("Exception LaunchApp   ", [&] { device().launch(adlist.AOS_PACKAGE); });
}

}  // namespace nw::inline Vyr
