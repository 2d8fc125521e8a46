#pragma once

#include "engine/core/event.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer.hpp"

namespace nw::ui {

/// A value from 0 to 1, shown as a bar over its own image. Unless it is `interactable`, it is a progress bar.
class Slider : public Image, public PointerHandler {
public:
    Fill direction = Fill::Right;
    Asset<Texture> bar_texture;
    Color bar_color{0.62F, 0.07F, 0.07F, 1};
    Ref<Widget> thumb;  ///< A child that rides on the end of the bar.
    bool interactable = false;
    Event on_change;

    static void describe(Schema<Slider>& schema);

    float value() const { return clamp01(value_); }
    void set_value(float value);

    void on_pointer_down(const Pointer& pointer) override { on_pointer_drag(pointer); }
    void on_pointer_drag(const Pointer& pointer) override;

private:
    void arrange(Setting& setting) override;
    void paint(Painter& painter, const Rect& area) override;
    /// The middles of the edges at which the value is 0 and 1.
    std::pair<Vec2, Vec2> ends(const Rect& area) const;

    float value_ = 0;
};

}  // namespace nw::ui
