#pragma once

#include <optional>

#include "platform/games_service.hpp"

namespace nw::desktop {

/// Whoever sits at the desktop is the player: signing in asks nothing, and succeeds with the next frame.
class LocalGamesService : public platform::GamesService {
public:
    void activate(const Options& options) override { options_ = options; }
    bool authenticated() const override { return authenticated_; }
    void authenticate(Answer answer) override;
    std::string server_auth_code() const override;
    void sign_out() override;

private:
    std::optional<Options> options_;
    bool authenticated_ = false;
};

}  // namespace nw::desktop
