#pragma once

#include <string>

#include "services/catalogue.hpp"

namespace nw::inline Vyr {

/// The publisher's other apps on this device.
class VyrInstallPackage {
public:
    /// False also when the device cannot be asked.
    static bool IsAppInstalled(const std::string& bundleID);
    /// Reports the tap to analytics and starts the app. A failure is only logged.
    static void LaunchApp(const AdList& adlist, const std::string& smallorbig);
};

}  // namespace nw::inline Vyr
