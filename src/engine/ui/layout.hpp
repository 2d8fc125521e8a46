#pragma once

#include <vector>

#include "engine/ui/element.hpp"

namespace nw {
class Overlay;
}

namespace nw::ui {

class Canvas;
class Widget;

/// Everything that the canvases show, from back to front, as of the last `update`.
class Layout {
public:
    void add(Canvas& canvas);

    /// Places every shown widget. It needs no graphics driver, and sets no text.
    void update();
    void paint(Overlay& overlay) const;
    /// The frontmost object that takes a touch at that pixel, or an unset reference.
    Ref<Object> object_at(Vec2 screen_point) const;
    /// The objects of the shown widgets painted after this one that overlap its rectangle on the screen.
    std::vector<Ref<Object>> drawn_over(const Widget& widget) const;

private:
    struct Entry {
        Ref<Element> element;
        Widget* widget;  ///< The same element, or null for the window of a scroll view.
        Setting setting;
        bool takes_touches;

        bool shown() const { return element && element->running(); }
        bool covers(Vec2 screen_point) const;
    };

    void visit(Object& object, Setting setting, const Canvas& canvas);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Entry> entries_;
};

}  // namespace nw::ui
