#pragma once

#include <vector>

#include "engine/core/object.hpp"

namespace nw::ui {

class Widget;

/// A finger, or the mouse standing in for one. Positions are in pixels from the bottom left of the screen.
struct Pointer {
    int finger = 0;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since its last event.
    Vec2 press_position{0};
};

/// A second base for a component that wants the touches on its object's widget. A finger stays with the widget it came
/// down on, wherever it goes, and every down is followed by an up, even when the object was hidden in between.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void on_pointer_down(const Pointer& /*pointer*/) {}
    /// In each frame in which the finger has moved.
    virtual void on_pointer_drag(const Pointer& /*pointer*/) {}
    virtual void on_pointer_up(const Pointer& /*pointer*/) {}
    /// After the up, when the finger left the screen on the widget.
    virtual void on_pointer_click(const Pointer& /*pointer*/) {}
    virtual void on_pointer_hover(bool /*over*/) {}
};

/// Whether a finger, or the free mouse, is on a widget that takes touches.
bool pointer_over_ui();
/// That widget's object, or an unset reference.
Ref<Object> object_under_pointer();

/// The object that was last touched; none after a touch that met no widget.
Ref<Object> selected_object();
void select(const Ref<Object>& object);

/// The object that would take a touch at that pixel, or an unset reference. It goes by the last frame's layout.
Ref<Object> object_at(Vec2 screen_point);
/// Brings that layout up to date ahead of the frame.
void lay_out();
/// The objects whose shown widgets are painted after this one and overlap it on the screen: what may hide it.
/// It goes by the last frame's layout, and is empty for a widget that is not shown.
std::vector<Ref<Object>> drawn_over(const Widget& widget);

}  // namespace nw::ui
