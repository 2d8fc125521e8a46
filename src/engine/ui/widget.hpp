#pragma once

#include <optional>

#include "engine/core/codec.hpp"
#include "engine/ui/element.hpp"

namespace nw::ui {

class Painter;

/// A point of a rectangle: (0, 0) is its bottom left, (1, 1) its top right. In a scene it is such a pair, or a
/// name: TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight.
struct Anchor {
    Vec2 point{0.5F};

    bool operator==(const Anchor&) const = default;
};

inline constexpr Anchor kTopLeft{{0, 1}};
inline constexpr Anchor kLeft{{0, 0.5F}};
inline constexpr Anchor kCentre{{0.5F, 0.5F}};

/// An anchored rectangle on a canvas, in the canvas's units, y up. By itself it draws nothing.
///
/// Its pivot is its object's position, which below a canvas is in screen pixels from the bottom left. Moving, turning
/// and scaling the object work as anywhere else. The first widget of an object places it; any further ones, such as a
/// button's label, share that rectangle.
class Widget : public Element {
public:
    Anchor anchor;                ///< The point of the nearest widget above from which `at` counts.
    std::optional<Anchor> pivot;  ///< Its own point that lies there. Unset, the same as `anchor`.
    Vec2 at{0};
    Vec2 size{0};          ///< On each axis, 0 is as large as the widget above, and -20 is that less 20.
    int depth = 0;         ///< Added to its parents'. Greater is in front; at equal depth, later in the scene is.
    bool blocks = false;   ///< Takes touches, as it does anyway when its object has a `PointerHandler`.
    Vec2 touch_margin{0};  ///< How far beyond its edges it takes them.

    static void describe(Schema<Widget>& schema);

    /// `at`, with any move of the object taken into account.
    Vec2 anchored_position();
    void set_anchored_position(Vec2 position);
    /// Puts the pivot at that point of the parent's space, and keeps the anchor.
    void move_to(Vec2 local_position);
    void move_by(Vec2 offset) { set_anchored_position(anchored_position() + offset); }
    /// Whether it follows an edge or the size of the widget above.
    bool anchored() const { return anchor != kCentre || size.x <= 0 || size.y <= 0; }

    /// In its object's space.
    Rect rect();
    /// The upright rectangle around it, in pixels from the bottom left of the screen.
    Rect screen_rect();
    /// The same in the space of any object.
    Rect rect_in(const Object& space);

    void on_assemble() override;
    void on_copy(const Component& source) override;

protected:
    void on_create() override { rect(); }
    void arrange(Setting& setting) override { setting.depth += depth; }
    /// Moves the object to its place within `frame`, and gives its rectangle.
    virtual Rect place(const Rect& frame);

private:
    friend class Layout;

    /// `area` is its rectangle.
    virtual void paint(Painter& /*painter*/, const Rect& /*area*/) {}

    /// The one that places its object.
    Widget& lead();

    std::optional<Vec2> placed_;  ///< Where it last put its object, to notice when something else has moved it.
};

/// What a widget on this object is anchored to: the rectangle of the nearest widget above, or an empty one.
Rect frame_of(const Object& object);

/// A pixel of the screen in the space of an object on a canvas. Unset when the object is scaled to nothing.
std::optional<Vec2> to_local(const Object& object, Vec2 screen_point);

/// The rectangle around the running widgets on and below `root`, in the space of `space`. Unset when there is none.
std::optional<Rect> widget_bounds(const Object& root, const Object& space);

}  // namespace nw::ui

namespace nw {

template <>
struct Codec<ui::Anchor> {
    static void read(ui::Anchor& anchor, const Data& data, const Linker& linker);
};

template <>
struct Codec<std::optional<ui::Anchor>> {
    static void read(std::optional<ui::Anchor>& anchor, const Data& data, const Linker&) {
        anchor = read_as<ui::Anchor>(data);
    }
};

}  // namespace nw
