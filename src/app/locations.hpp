#pragma once

#include <filesystem>
#include <string>

#include "engine/core/math.hpp"

namespace nw {

/// The nearest folder named `assets` beside or above the running program. Throws when there is none.
std::filesystem::path find_assets();

/// Where settings and data, and the log, are kept unless the player names a folder: below the XDG folders.
std::filesystem::path default_home();
std::filesystem::path default_log_folder();

/// Reads "1280x720". Throws on anything else.
glm::ivec2 parse_screen_size(const std::string& text);

}  // namespace nw
