/*
 * Keeps a value and shows it as a bar and an optional thumb. A press or drag becomes a share of
 * the way between the two points from `ends` and goes to `set_value`, which fires `on_change` when
 * the value differs. `arrange` sets the thumb between the same two points.
 */
#include "engine/ui/slider.hpp"

#include "engine/core/schema.hpp"

namespace nw::ui {

void Slider::describe(Schema<Slider>& schema) {
    schema.inherit<Image>();
    schema.add(MEMBERS(direction, bar_texture, bar_color, thumb, interactable, on_change, set_value));
    schema.add_as("value", &Slider::value_);
}

void Slider::set_value(float value) {
    // Compared after clamping, so dragging on beyond an end fires nothing more.
    if (clamp01(value) == value_) return;
    value_ = clamp01(value);
    on_change.fire();
}

std::pair<Vec2, Vec2> Slider::ends(const Rect& area) const {
    const bool upright = direction == Fill::Up || direction == Fill::Down;
    const float sign = direction == Fill::Left || direction == Fill::Down ? -1 : 1;
    const Vec2 reach = (upright ? Vec2(0, area.height) : Vec2(area.width, 0)) * sign / 2.0F;
    return {area.centre() - reach, area.centre() + reach};
}

void Slider::on_pointer_drag(const Pointer& pointer) {
    const auto [start, end] = ends(rect());
    const std::optional<Vec2> point = to_local(object(), pointer.position);
    // Projects the finger onto the bar: from (-100, 0) to (100, 0), a finger at (-50, 30) gives 50
    // * 200 / 40000 = 0.25. Equal ends would divide by zero.
    if (interactable && point && start != end)
        set_value(glm::dot(*point - start, end - start) / glm::dot(end - start, end - start));
}

void Slider::arrange(Setting& setting) {
    Widget::arrange(setting);
    const auto [start, end] = ends(setting.frame);
    if (thumb) thumb->move_to(mix(start, end, value()));
}

void Slider::paint(Painter& painter, const Rect& area) {
    Image::paint(painter, area);
    paint_with(painter, area, {bar_texture, bar_color, direction, value()});
}

}  // namespace nw::ui
