#include "engine/ui/canvas.hpp"

#include "engine/core/schema.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rects.hpp"
#include "engine/ui/ui_system.hpp"

namespace nw::ui {

void Panel::describe(Schema<Panel>& schema) {
    schema.inherit<Widget>();
    schema.add(MEMBERS(clip, sorting_order));
}

void Panel::arrange(Setting& setting) {
    Widget::arrange(setting);
    if (sorting_order != 0) setting.sorting_order = sorting_order;
    if (clip) setting.clip_to(transformed(object().to_world(), setting.frame));
}

void Canvas::describe(Schema<Canvas>& schema) { schema.add(MEMBERS(reference_size, sorting_order, blocks)); }

float Canvas::scale() const {
    const Vec2 ratio = glm::max(screen_size(), 1.0F) / glm::max(reference_size, 1.0F);
    return std::min(ratio.x, ratio.y);
}

void Canvas::on_enable() { system_of<UiSystem>().layout().add(*this); }

Rect Canvas::place(const Rect& /*frame*/) {
    Object& own = object();
    const Vec3 inherited = own.parent() ? own.parent()->world_scale() : Vec3(1);
    own.set_position({screen_size() / 2.0F, 0});
    own.set_rotation(kNoRotation);
    own.set_local_scale(scale() / inherited);
    return centred(Vec2(0), screen_size() / scale());
}

void Canvas::arrange(Setting& setting) {
    Panel::arrange(setting);
    setting.canvas_scale = scale();
}

void CanvasGroup::describe(Schema<CanvasGroup>& schema) { schema.add(MEMBERS(alpha, takes_touches)); }

void CanvasGroup::arrange(Setting& setting) {
    setting.tint.a *= clamp01(alpha);
    setting.takes_touches = setting.takes_touches && takes_touches && alpha > 0;
}

}  // namespace nw::ui
