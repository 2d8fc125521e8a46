#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include <fmt/core.h>

#include "sturdiness/installation.hpp"
#include "support/https_server.hpp"
#include "support/patience.hpp"

namespace nw {

/// A home whose game takes its bucket and ranking host from a real HTTPS server on loopback, which answers 404 until
/// the test tells it otherwise and stops by itself once it has outlived `lifetime`.
class ServedInstallation : public Installation {
protected:
    explicit ServedInstallation(std::chrono::seconds lifetime) : server(folder() / "server.pem", patience(lifetime)) {
        replace_file(config(), fmt::format("network: {{bucket: 'https://{0}', ranking_host: '{0}', ca_file: '{1}'}}",
                                           server.host(), (folder() / "server.pem").string()));
    }

    std::filesystem::path config() const { return folder() / "config.yaml"; }
    std::string log() const {
        const std::filesystem::path file = home() / "nightward.log";
        return exists(file) ? read_file(file) : "";
    }

    HttpsServer server;
};

}  // namespace nw
