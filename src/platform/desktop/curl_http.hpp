#pragma once

#include <chrono>
#include <string>

#include "platform/http.hpp"

namespace nw::desktop {

/// HTTPS only, with the peer always checked, and without following redirects.
class CurlHttp : public platform::Http {
public:
    /// An empty `ca_file` trusts what the system trusts.
    CurlHttp(std::chrono::duration<double> timeout, std::string ca_file);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    platform::HttpResponse send(const platform::HttpRequest& request, platform::Cancellation cancelled) const override;

private:
    std::chrono::milliseconds timeout_;
    std::string ca_file_;
};

}  // namespace nw::desktop
