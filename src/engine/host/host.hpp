#pragma once

#include <string>

#include "engine/core/system.hpp"
#include "engine/host/config.hpp"
#include "platform/platform.hpp"

namespace nw {

/// The platform that the game runs on and its configuration. Both are fixed for the world's life, so any thread may
/// ask for them.
class Host : public System {
public:
    Host(Config config, platform::Platform platform) : config_(std::move(config)), platform_(std::move(platform)) {}

    const Config& config() const { return config_; }
    const platform::Platform& platform() const { return platform_; }

private:
    Config config_;
    platform::Platform platform_;
};

const Config& config();
platform::Device& device();
platform::Http& http();
platform::Cloud& cloud();
platform::GamesService& games_service();
platform::Analytics& analytics();
platform::AdNetwork& ad_network();

/// Opens a web, mail, store or social link. Any other scheme is refused with a warning, because some links come from
/// the network and must not reach a local file or program.
void open_link(const std::string& url);

/// An app's page in the store: on the web, and in each platform's store app.
std::string store_page(const std::string& package);
std::string android_store_link(const std::string& package);
std::string ios_store_link(const std::string& app_id);

}  // namespace nw
