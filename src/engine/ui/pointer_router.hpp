#pragma once

#include <optional>
#include <vector>

#include "engine/ui/pointer.hpp"

namespace nw::ui {

class Layout;
class ScrollView;

/// Turns fingers and the mouse into the events of the widgets under them.
class PointerRouter {
public:
    explicit PointerRouter(const Layout& layout) : layout_(layout) {}

    void press(int finger, Vec2 position);
    void move(int finger, Vec2 position);
    void release(int finger, Vec2 position);
    /// Ends the touch without a click.
    void cancel(int finger);
    void cancel_all();
    /// Once a frame, with where the mouse is while it is free.
    void hover(std::optional<Vec2> mouse);

    Ref<Object> under_pointer() const { return touched_ ? touched_ : hovered_; }
    /// Forgets the fingers that have left. Until then they count as on their widgets, so that code which polls the
    /// input in the frame of a quick tap still finds the pointer over the UI.
    void begin_frame();

    Ref<Object> selected;

private:
    /// The handlers are kept, rather than their object, so that exactly those that heard the down hear the up.
    struct Press {
        Pointer pointer;
        Ref<Object> target;
        std::vector<Ref<Component>> handlers;
        Ref<ScrollView> scroll_view;  ///< Around the target, ready to take the finger over.
    };

    Press* find(int finger);
    std::optional<Press> take(int finger);
    void hand_over_to_scroll_view(Press& press);

    const Layout& layout_;
    std::vector<Press> presses_;
    Ref<Object> touched_;
    Ref<Object> hovered_;
    std::vector<Ref<Component>> hover_handlers_;
};

}  // namespace nw::ui
