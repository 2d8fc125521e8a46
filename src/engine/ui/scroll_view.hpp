#pragma once

#include "engine/ui/element.hpp"
#include "engine/ui/pointer.hpp"

namespace nw::ui {

/// Makes its object the content of a window: the nearest widget above. It is cut off at that widget's edges, and
/// dragged or flung as far as its bounds reach. A drag that begins on a button inside cancels the press.
class ScrollView : public Element, public PointerHandler {
public:
    bool horizontal = false;
    bool vertical = true;
    float margin = 0;  ///< Room beyond the content at both ends.

    static void describe(Schema<ScrollView>& schema);

    /// The extent of the content in its object's space: that of the widgets on and below it.
    virtual Rect bounds();
    /// It does this itself whenever a child comes or goes, and at each touch.
    void invalidate_bounds() { bounds_stale_ = true; }
    /// Moves the content, as far as it can go.
    void scroll_by(Vec2 offset);

    void on_pointer_down(const Pointer& pointer) override;
    void on_pointer_drag(const Pointer& pointer) override;
    void on_pointer_up(const Pointer& pointer) override;

protected:
    Rect bounds_;
    bool bounds_stale_ = true;

private:
    void on_update() override;
    void arrange(Setting& setting) override;

    Vec2 velocity_{0};
    Vec2 dragged_{0};  ///< In this frame.
    bool held_ = false;
    int known_children_ = 0;
};

}  // namespace nw::ui
