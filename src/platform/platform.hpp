#pragma once

#include <memory>

#include "platform/ads.hpp"
#include "platform/analytics.hpp"
#include "platform/cloud.hpp"
#include "platform/device.hpp"
#include "platform/games_service.hpp"
#include "platform/http.hpp"

namespace nw::platform {

/// Everything that a port to another device has to supply.
struct Platform {
    std::shared_ptr<Device> device;
    std::shared_ptr<Http> http;
    std::shared_ptr<Cloud> cloud;
    std::shared_ptr<GamesService> games;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<AdNetwork> ads;
};

}  // namespace nw::platform
