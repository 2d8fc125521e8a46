/*
 * Works out where the program reads and writes, and parses the window size. The functions keep no
 * state and can be called in any order.
 */
#include "app/locations.hpp"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace nw {

namespace fs = std::filesystem;

namespace {

fs::path xdg_folder(const char* variable, const char* below_home) {
    const char* chosen = std::getenv(variable);
    // A relative path is ignored. An absolute /data gives /data/nightward.
    if (chosen && fs::path(chosen).is_absolute()) return fs::path(chosen) / "nightward";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / below_home / "nightward";
}

}  // namespace

fs::path default_home() { return xdg_folder("XDG_DATA_HOME", ".local/share"); }
fs::path default_log_folder() { return xdg_folder("XDG_STATE_HOME", ".local/state"); }

fs::path find_assets() {
    // Climbs one folder a round: /opt/bin/program tries /opt/bin, /opt and lastly /, which has no
    // relative path and so ends the loop.
    for (fs::path folder = fs::read_symlink("/proc/self/exe"); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (exists(folder / "assets/scenes")) return folder / "assets";
    }
    throw std::runtime_error("the game's assets folder was not found beside or above the program");
}

glm::ivec2 parse_screen_size(const std::string& text) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;
    std::istringstream stream(text);
    glm::ivec2 size{0};
    char cross = 0;
    stream >> size.x >> cross >> size.y;
    // The whole text must be used up, so "1280x720p" fails, and clamping must change nothing, so
    // "1280x40" fails too.
    if (!stream || !stream.eof() || cross != 'x' || size != glm::clamp(size, kSmallest, kLargest)) {
        throw std::runtime_error("'" + text + "' is not a size such as 1280x720");
    }
    return size;
}

}  // namespace nw
