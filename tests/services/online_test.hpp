#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/workers.hpp"
#include "engine/host/files.hpp"
#include "support/game_test.hpp"
#include "support/https_server.hpp"

namespace nw {

/// The game with its bucket and ranking host on a server of the test's own.
class OnlineTest : public GameTest {
protected:
    struct Connection {
        double timeout = 600;
        bool trusted = true;
    };

    OnlineTest() { reconnect({}); }

    /// A new launch with the same home.
    void reconnect(const Connection& connection) {
        playtest::Options options;
        options.game.config_file = files_.path() / "config.yaml";
        replace_file(
            options.game.config_file,
            fmt::format("network: {{bucket: 'https://{0}', ranking_host: '{0}', ca_file: '{1}', timeout: {2}}}",
                        server.host(), connection.trusted ? certificate().string() : "", connection.timeout));
        restart(options);
    }

    /// Runs frames, each after the workers have nothing left to do.
    void settle() {
        constexpr int kLongestChain = 10;
        for (int i = 0; i < kLongestChain; ++i) {
            workers().wait_until_idle();
            frames(1);
        }
    }

private:
    std::filesystem::path certificate() const { return files_.path() / "server.pem"; }

    playtest::TemporaryFolder files_;

protected:
    /// Long enough for any of these tests, short enough that a stalled one ends soon.
    HttpsServer server{certificate(), std::chrono::seconds(120)};
};

}  // namespace nw
