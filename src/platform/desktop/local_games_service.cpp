#include "platform/desktop/local_games_service.hpp"

#include "engine/core/fault.hpp"
#include "engine/core/workers.hpp"

namespace nw::desktop {
namespace {

constexpr const char* kNotActive = "the games service is not active";

}  // namespace

void LocalGamesService::authenticate(Answer answer) {
    workers().post_to_main([this, answer = std::move(answer)] {
        authenticated_ = options_.has_value();
        answer(authenticated_, authenticated_ ? "" : kNotActive);
    });
}

std::string LocalGamesService::server_auth_code() const {
    // It opens nothing: the local back end only asks that there is one.
    return authenticated_ && options_->request_server_auth_code ? "local-player" : "";
}

void LocalGamesService::sign_out() {
    if (!options_) throw Fault(kNotActive);
    authenticated_ = false;
}

}  // namespace nw::desktop
