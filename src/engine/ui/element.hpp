#pragma once

#include <optional>

#include "engine/core/component.hpp"
#include "engine/ui/rects.hpp"

namespace nw::ui {

class Layout;

inline Color tinted(Color color, Color tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

/// What an object of a canvas hands down to its widgets and its children.
struct Setting {
    Rect frame;                ///< What they are anchored to, in the object's own space.
    Color tint = kWhite;       ///< Multiplied with their colours.
    std::optional<Rect> clip;  ///< On the screen.
    int sorting_order = 0;
    int depth = 0;
    bool takes_touches = true;
    float canvas_scale = 1;
    float zoom = 1;  ///< With `shift`, moves the picture on the screen but not where it takes touches.
    Vec2 shift{0};

    void clip_to(const Rect& window) { clip = overlap(clip.value_or(window), window); }
};

/// A component that has a say in how a canvas is laid out.
class Element : public Component {
private:
    friend class Layout;

    /// Once a frame while it runs, parents before children.
    virtual void arrange(Setting& setting) = 0;
};

}  // namespace nw::ui
