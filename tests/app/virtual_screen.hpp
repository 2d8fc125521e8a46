#pragma once

#include <filesystem>
#include <string>

#include <glm/vec2.hpp>

#include "app/process.hpp"

namespace nw {

/// An X server without a window manager, black where there is no window. Programs started from now on appear on it.
class VirtualScreen {
public:
    /// Keeps its files in the folder.
    VirtualScreen(glm::ivec2 size, std::filesystem::path folder);

    /// Runs xdotool with these blank-separated words and returns what it printed. Throws when it fails.
    std::string xdotool(const std::string& words) const;
    /// Gives the keyboard the layout that `setxkbmap` knows by this name, such as "fr".
    void set_layout(const std::string& layout) const;
    /// The share of the pixels between the two corners, counted from the top left, that are not black.
    float lit_share(glm::ivec2 from, glm::ivec2 to) const;

private:
    glm::ivec2 size_;
    std::filesystem::path folder_;
    Process server_;
};

}  // namespace nw
