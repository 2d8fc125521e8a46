#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/audio/speaker.hpp"
#include "engine/core/world.hpp"

namespace nw {

namespace platform {
struct Platform;
}

struct GameOptions {
    /// Later folders are searched first.
    std::vector<std::filesystem::path> asset_folders;
    /// Where settings, data and the log are kept. Empty: nothing is kept.
    std::filesystem::path home;
    /// Laid over `config.yaml` of the assets, if given.
    std::filesystem::path config_file;
    glm::ivec2 screen_size{1280, 720};
    SoundOutput sound = SoundOutput::None;
    std::uint64_t seed = 1;
    /// May put fakes in place of parts of the desktop's platform.
    std::function<void(platform::Platform&)> adapt_platform;
};

/// The whole game, assembled: the same for a player's window, for playtest and for the tests.
class Game {
public:
    explicit Game(const GameOptions& options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    /// Loads the first scene. Throws when it cannot be loaded.
    void launch();
    /// Runs one frame: of the game, or of the full-screen ad that has paused it. In the background it does nothing.
    void frame(float real_time, const std::function<void()>& draw = {});
    void set_in_background(bool in_background);

private:
    void set_up_platform(const GameOptions& options);
    void update_pause();

    World world_;
    bool in_background_ = false;
};

}  // namespace nw
