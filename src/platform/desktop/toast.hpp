#pragma once

#include <optional>
#include <string>

namespace nw::desktop {

class Sketch;

/// A short notice near the bottom of the screen, as wide as its text. A new one replaces the last.
class Toast {
public:
    void show(std::string text);
    void advance(float real_time) { time_left_ -= real_time; }
    void paint(Sketch& sketch) const;

private:
    std::string text_;
    float time_left_ = 0;
    /// Measured when it is first painted.
    mutable std::optional<float> text_width_;
};

}  // namespace nw::desktop
