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

    /// The extent of the content in its object's space, measured again only after `invalidate_bounds`.
    Rect bounds();
    /// It does this itself at each touch.
    void invalidate_bounds() { bounds_stale_ = true; }
    /// Moves the content, as far as it can go.
    void scroll_by(Vec2 offset);

    void on_pointer_down(const Pointer& pointer) override;
    void on_pointer_drag(const Pointer& pointer) override;
    void on_pointer_up(const Pointer& pointer) override;

private:
    /// The rectangle around the widgets on and below its object.
    virtual Rect measure_content();
    void follow_wheel();
    void on_update() override;
    void arrange(Setting& setting) override;

    Rect bounds_;
    bool bounds_stale_ = true;
    Vec2 velocity_{0};
    Vec2 dragged_{0};  ///< In this frame.
    bool held_ = false;
};

}  // namespace nw::ui
