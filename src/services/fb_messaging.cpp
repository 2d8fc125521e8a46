#include "services/fb_messaging.hpp"

#include "engine/core/log.hpp"
#include "engine/host/host.hpp"

namespace nw::inline Vyr {

void FBMessaging::Init() { cloud().listen_for_push({OnTokenReceived, OnMessageReceived}); }

// The token lets anyone address this device, so it stays out of the log.
void FBMessaging::OnTokenReceived(const std::string& /*token*/) { log::info("Received a registration token"); }

void FBMessaging::OnMessageReceived(const platform::PushMessage& message) {
    log::info("Received a new message from: {}", log::outside(message.sender));
}

}  // namespace nw::inline Vyr
