#pragma once

#include <functional>
#include <string>

namespace nw::platform {

/// The player's account with the device's games service. Main thread only, callbacks included.
class GamesService {
public:
    struct Options {
        bool request_server_auth_code = false;
        bool force_new_auth_code = false;
        bool debug_log = false;
    };
    using Answer = std::function<void(bool success, const std::string& error)>;

    virtual ~GamesService() = default;

    virtual void activate(const Options& options) = 0;
    virtual bool authenticated() const = 0;
    virtual void authenticate(Answer answer) = 0;
    /// A secret that the back end takes as a credential: never log it.
    virtual std::string server_auth_code() const = 0;
    /// Throws unless the service has been activated.
    virtual void sign_out() = 0;
};

}  // namespace nw::platform
