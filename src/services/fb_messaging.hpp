#pragma once

#include <string>

#include "platform/cloud.hpp"

namespace nw::inline Vyr {

/// Listens for push messages. They are logged and not acted on.
class FBMessaging {
public:
    static void Init();
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const platform::PushMessage& message);
};

}  // namespace nw::inline Vyr
