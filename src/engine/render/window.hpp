#pragma once

#include <memory>
#include <string>

#include "engine/core/math.hpp"

namespace nw {

/// A resizable window with an OpenGL ES 3.0 context, which is current on the thread that opened it.
class Window {
public:
    struct Options {
        std::string title = "Night Ward";
        glm::ivec2 size{1280, 720};
        bool fullscreen = false;
        bool offscreen = false;  ///< Draws to memory, and needs no display.
    };

    /// Throws std::runtime_error, with a message meant for the player, when there is no display or no usable OpenGL.
    explicit Window(const Options& options);
    ~Window();

    /// In pixels.
    glm::ivec2 size() const;
    bool minimized() const;
    bool fullscreen() const;
    void set_fullscreen(bool fullscreen);

    /// Shows what has been drawn, without waiting for the display.
    void swap();

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace nw
