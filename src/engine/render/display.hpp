#pragma once

#include <memory>

#include "engine/render/image.hpp"
#include "engine/render/settings.hpp"
#include "engine/render/window.hpp"

namespace nw {

class Object;

/// A window, and the means to draw the world into it. A world can be shown by one display only, because textures hand
/// their pixels over to it.
class Display {
public:
    /// Throws as `Window` does.
    explicit Display(const Window::Options& options);
    ~Display();

    Window& window() { return window_; }

    /// Draws the cameras and the overlay at the size in `graphics()`. `window().swap()` then shows the picture.
    DrawStatistics draw();
    /// Spends a part of this frame on the uploads and shaders of the dormant objects below `scene`, so that their
    /// first picture need not. True once all is done.
    bool prepare(const std::shared_ptr<Object>& scene);
    /// Waits until the picture is complete, which `draw` does not.
    void finish();
    /// The picture last drawn, before it is swapped.
    Image capture();

private:
    struct Drawing;

    Window window_;
    std::unique_ptr<Drawing> drawing_;
};

}  // namespace nw
